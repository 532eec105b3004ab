/*
 * Holds the fixed addresses, configuration names, default delay and consent text that the
 * framework's code shares, with {0} marking the place that base::Format or a like call fills in.
 */
#pragma once

#include <string>

namespace mossel::MosselSettings {

// The studio's servers. The configuration comes over HTTPS; content, which is never run, over plain HTTP.
constexpr std::string_view ConfigUrlTemplate = "https://content.mossel.test/{0}/config.json";
constexpr std::string_view ProductionServerPathTemplate = "http://content.mossel.test/{0}";
constexpr std::string_view TestServerPathTemplate = "http://files.mossel.test/{0}";
constexpr std::string_view PrivacyPolicyURL = "https://www.mossel.test/privacy";

constexpr std::string_view LoggerPrefix = "<color=white>mossel</color>:";
constexpr std::string_view ConfigPrefsKey = "_mossel_config_backup";

// Names in the configuration.
constexpr std::string_view AdsBehaviourKey = "show_type";
constexpr std::string_view InterstitialAdTypeString = "interstitial";
// The configuration calls rewarded ads plain "video", so lookups by ad type must use this name.
constexpr std::string_view RewardedAdTypeString = "video";
constexpr std::string_view InterstitialDelayKey = "interstitial_delay";
// With the location "gameover" this becomes "interstitial_gameover_delay", which is looked up
// before the general key above.
constexpr std::string_view InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
// Seconds from the app's start until a location's first interstitial; the delay keys govern the
// ones after it.
constexpr std::string_view InterstitialFirstBootKey = "interstitial_first_boot";
// Used for both the delay and the first wait when the configuration names neither.
constexpr float DefaultInterstitialDelay = 60; ///< Seconds.

constexpr std::string_view GDPRMessage =
    "We don’t collect your personal data, however our ads suppliers may use them to personalise ads for you. Our "
    "analytics partners may collect some of the usage data to enable us improving the application. You’ll find links "
    "to our partners’ privacy policies in our Privacy Policy.\n"
    "You can opt-out ads tracking and disable analytics from settings. By pressing OK you agree that this usage data "
    "may be used for some analysis and improvements of this application.";

} // namespace mossel::MosselSettings
