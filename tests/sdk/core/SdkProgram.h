/*
 * Gives tests a Program whose setup registers the core types first and then, if a callback is
 * supplied, the caller's own types through a "Test" module.
 */
#pragma once

#include "sdk/core/Core.h"
#include "sdk/core/CoreTypes.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace test {

/// The SDK core alone, registered but not yet touched.
class SdkProgram : public Program {
public:
    explicit SdkProgram(std::function<void(const Halvern::ModuleTypes&)> registerMore = {})
        : Program([registerMore] {
              Halvern::RegisterCoreTypes();
              // Calling an empty std::function would throw.
              if (registerMore)
                  registerMore(Halvern::ModuleTypes("Test"));
          }) {}

    void Ship(std::string_view config) { WriteAsset("Core/config.json", config); }
};

} // namespace test
