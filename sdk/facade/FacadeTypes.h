#pragma once

namespace Quenmark::Swiftplay {

/// The facade's tester GUI panels.
void RegisterFacadeTypes();

} // namespace Quenmark::Swiftplay
