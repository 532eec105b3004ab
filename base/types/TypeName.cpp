/*
 * Demangles a type's name with the C++ ABI's helper, whose buffer must go back through std::free;
 * a name that cannot be demangled is returned raw.
 */
#include "base/types/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace base {

std::string TypeName(const std::type_info& info) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : info.name();
}

} // namespace base
