#pragma once

#include "base/math/Color.h"

#include <string>
#include <vector>

namespace standins {

/// One promoted app on a page that shows several.
struct AdPageApp {
    std::string platformId;
    std::string name;
    std::string picture; ///< Address of its icon.
    std::string pitch;
    std::vector<std::string> links; ///< Its own click tracking addresses.
};

/// What the stand-in web views draw of a creative's page. They run no script and have no layout engine, so a page
/// marks what they show with attributes, which a browser ignores:
///
///     <body data-background="#3f8f4e">                    the colour behind everything
///     <video data-ad="picture" src="...">                 the creative: a picture, or a video (also <img>)
///     <h1 data-ad="headline">...</h1>                     the title; data-ad="text" for the line below it
///     <a data-ad="click">Play free</a>                    the button that counts as a click on the ad
///     <a data-ad="app" data-platform-id="com.x" data-name="X" data-picture="https://..."
///        data-links="https://a https://b">pitch</a>       one app of several, tapped on its own
///     <meta name="installed" content="com.x, com.y">      apps that are marked as installed
///     <meta name="reward-seconds" content="5">            how long a rewarded ad must be seen
///
/// Text inside <script> and <style> is never shown or run.
struct AdPage {
    /// Reads a page. A part that it does not know is passed over.
    static AdPage Read(std::string_view html);
    /// Puts each value in place of every occurrence of its key, in the order of the keys, word for word. Throws
    /// base::FormatError when `contents` is no JSON object of texts.
    static std::string ApplyContents(std::string html, std::string_view contents);

    /// Whether there is anything to draw.
    bool IsEmpty() const { return picture.empty() && headline.empty() && apps.empty(); }

    std::string title;
    base::Color background{0.13f, 0.13f, 0.16f, 1};
    std::string picture;
    std::string headline;
    std::string text;
    bool hasClick = false;
    std::string clickLabel;
    std::vector<AdPageApp> apps;
    std::vector<std::string> installed;
    double rewardSeconds = 5;
};

} // namespace standins
