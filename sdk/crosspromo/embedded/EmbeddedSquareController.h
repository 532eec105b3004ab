#pragma once

#include "sdk/crosspromo/AdUnitControllerBase.h"

namespace Halvern::CrossPromo {

/// Hands out a new embedded square for the next app of a placement whose video has been downloaded.
class EmbeddedSquareController : public AdUnitControllerBase {
public:
    using AdUnitControllerBase::AdUnitControllerBase;

    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    AdUnit SupportedAdUnit() const override { return AdUnit::EmbeddedSquare; }
};

} // namespace Halvern::CrossPromo
