#pragma once

namespace standins {

/// The publisher's cross-promotion server at promo.test: queues of promoted apps for each queue name, the more-games
/// page data, the creatives in assets/crosspromo, and tracking addresses. What it was sent goes to "crosspromo".
///
/// The replies are assets/crosspromo/replies/<queue>.json. A creative whose file is missing (a video not baked yet)
/// is left out of them, so that an ad never waits for a download that cannot succeed. A click tracking address
/// redirects twice and ends at the app's store page, as an attribution service's would.
///
/// The section "crosspromo" of the device's settings gives a `status` with which the queue routes then answer, to
/// try a failing server, and with `noInterstitials` leaves the interstitial queue out of the replies.
void InstallPromotionServer();

} // namespace standins
