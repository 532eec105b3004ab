/*
 * Tests how AdPage reads the marked elements of an ad's HTML and fills in its placeholders. Read()
 * is given one page with many kinds of markup, then broken and very large ones, which must still
 * give a page object. ApplyContents() works on the page text before it is read, and it throws on a
 * bad replacement list.
 */
#include "base/Errors.h"
#include "standins/webview/AdPage.h"

#include <gmock/gmock.h>

namespace standins {
namespace {

using testing::ElementsAre;

TEST(AdPage, ReadsOnlyTheMarkedPartsAndNoScript) {
    // The page mixes quoting styles, an upper case tag, entities and line breaks. The headline in
    // the comment, the link written by the script and the app without a platform id are decoys
    // that must not show up in the result.
    const AdPage page = AdPage::Read(R"(<!DOCTYPE html><html><head>
        <meta name="installed" content="com.a, com.b,"><meta name="reward-seconds" content="8">
        <title>Sky &amp; Sea</title><style>h1 { data-ad: "headline" }</style></head>
        <body data-background="#2a9fd0">
        <!-- <h1 data-ad="headline">Old</h1> -->
        <VIDEO id="main_video" data-ad=picture src='file:///cache/a b.png'></VIDEO>
        <h1 class="big" data-ad="headline">Tide <b>Pool</b>
            Tales</h1><p data-ad="text">It&#39;s &#x27;wet&#x27; &lt;fun&gt;</p>
        <script>document.write('<a data-ad="click">Script</a>');</script>
        <a data-ad="app" data-platform-id="com.a" data-name="A" data-links="https://t/1?x=1&amp;y=2
            https://t/2"><img src="i.png"><br>First</a>
        <a data-ad="app" data-name="No id">skipped</a>
        <a data-ad="click" href="#">Play</a></body></html>)");
    EXPECT_EQ(page.title, "Sky & Sea");
    EXPECT_EQ(page.background, base::Color::Hex(0x2a9fd0));
    EXPECT_EQ(page.picture, "file:///cache/a b.png");
    // The text runs through the nested tag, and the line break with its indentation shrinks to one
    // space.
    EXPECT_EQ(page.headline, "Tide Pool Tales");
    EXPECT_EQ(page.text, "It's 'wet' fun");
    EXPECT_TRUE(page.hasClick);
    EXPECT_EQ(page.clickLabel, "Play");
    ASSERT_EQ(page.apps.size(), 1u);
    EXPECT_EQ(page.apps[0].platformId, "com.a");
    EXPECT_EQ(page.apps[0].pitch, "First");
    EXPECT_THAT(page.apps[0].links, ElementsAre("https://t/1?x=1&y=2", "https://t/2"));
    // The comma at the end of the list adds no empty third entry.
    EXPECT_THAT(page.installed, ElementsAre("com.a", "com.b"));
    EXPECT_EQ(page.rewardSeconds, 8);
}

TEST(AdPage, BrokenMarkupGivesAnEmptyPageRatherThanAFault) {
    // Covers an empty page, tags and quotes that never close, a script that swallows the rest, and
    // character numbers that are missing or beyond Unicode's last, 1114111.
    for (const char* html : {"", "<", "<a data-ad=\"headline", "<script>never closed <h1 data-ad=headline>x</h1>",
                             "<h1 data-ad=\"headline\">unclosed", "&#99999999; &#x; <<>>"}) {
        const AdPage page = AdPage::Read(html);
        EXPECT_TRUE(page.apps.empty()) << html;
        EXPECT_EQ(page.picture, "") << html;
    }
    // An element that is never closed keeps the text up to the end of the page.
    EXPECT_EQ(AdPage::Read("<h1 data-ad=\"headline\">unclosed").headline, "unclosed");

    // Large pages of what a page must not do many times over: each is read in a few passes, not one per tag.
    const auto repeated = [](std::string_view piece) {
        std::string page;
        while (page.size() < 1'000'000)
            page += piece;
        return page;
    };
    EXPECT_THAT(AdPage::Read(repeated("<p data-ad=\"text\">x ")).text, testing::StartsWith("x x x"));
    // The 45 characters repeat more than 22,000 times, yet the list of apps stops at 24.
    EXPECT_EQ(AdPage::Read(repeated("<!----><a data-ad=\"app\" data-platform-id=\"a\">")).apps.size(), 24u);
    EXPECT_TRUE(AdPage::Read(repeated("<a <b ")).IsEmpty());
}

TEST(AdPage, ContentsReplaceEveryOccurrenceWordForWordInTheirOrder) {
    const std::string page = "$a$ [$a$] $b$ (.*) document.x();";
    // The pairs apply one after the other to the result so far: $a$ first becomes $b$, which the
    // next pair turns into B. "(.*)" is replaced as plain text, not as a pattern. The raw string
    // needs the delimiter j because the JSON itself contains )".
    EXPECT_EQ(AdPage::ApplyContents(page, R"j({"$a$":"$b$","$b$":"B","(.*)":"re","document.x();":"\n"})j"),
              "B [B] B re \n");
    EXPECT_EQ(AdPage::ApplyContents(page, "{}"), page);
    // The contents must be an object whose values are texts; a list, a bare text, a number as
    // value and cut off JSON are each refused.
    for (const char* contents : {"[]", "\"text\"", R"({"$a$":1})", "{"})
        EXPECT_THROW(AdPage::ApplyContents(page, contents), base::FormatError) << contents;
}

} // namespace
} // namespace standins
