#pragma once

namespace standins {

/// The store's review prompt. What the player gives is recorded in "review".
void InstallReview();

} // namespace standins
