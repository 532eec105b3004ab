/*
 * Renders the outcome of a show as one line of text, naming the object's run-time class, so that
 * one method serves every kind of result but the rewarded one, which has its own.
 */
#include "sdk/ads/AdResults.h"

#include "base/types/Type.h"
#include "sdk/ads/AdLog.h"

namespace Halvern::Advertisements {

std::string IAdResult::ToString() const {
    // A missing description and an empty one both print no error part.
    const std::string error = ErrorDescription.value_or("");
    return base::Format("Result: WasSuccess: {1} Type: {0} Provider: {2} {3} ",
                        {ClassName(*this), WasSuccess, ProviderType ? ProviderType->ShortName() : "null",
                         error.empty() ? "" : "Error: " + error});
}

// Adds WasRewarded, because a rewarded ad can show successfully without earning the reward.
std::string IRewardedAdResult::ToString() const {
    return base::Format("Result: WasSuccess: {1} WasRewarded: {2} Type: {0} Provider: {3}  ",
                        {ClassName(*this), WasSuccess, WasRewarded, ProviderType ? ProviderType->ShortName() : "null"});
}

} // namespace Halvern::Advertisements
