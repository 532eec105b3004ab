#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/math/Quat.h"
#include "base/text/Format.h"
#include "base/text/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace base;

TEST(Format, FillsPlaces) {
    const struct {
        const char* format;
        FormatArgument argument;
        const char* text;
    } cases[] = {
        {"${0}", 0.99f, "$0.99"},      {"${0}", 750.0f, "$750"},
        {"{0:F2}", 2.675f, "2.68"},    {"{0:0.00}", 99.995f, "100.00"},
        {"{0:0.00}", -0.001f, "0.00"}, {"{0:F3}s", -1.5, "-1.500s"},
        {"{0:00}", 7, "07"},           {"[{0,-3}][{0,3}]", "é", "[é  ][  é]"},
        {"{{{X}}}", true, "{True}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.format, {c.argument}), c.text);
    for (const char* broken : {"{1}", "{0", "}", "{}", "{0,x}"})
        EXPECT_THROW(Format(broken, {1}), FormatError) << broken;
}

TEST(Numbers, ParseTheWholeTextOrNothing) {
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    EXPECT_EQ(ParseFloat(" +5. "), 5.0f);
    for (const char* bad : {"", ".", "1.2.3", "nan", "1e99", "+-1"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_FALSE(ParseInt("30s"));
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_EQ(RoundToInt(4.5f), 4);
    EXPECT_EQ(RoundToInt(5.5f), 6);
}

TEST(Text, WorksByCharacter) {
    EXPECT_EQ(Reversed("aé🛒"), "🛒éa");
    EXPECT_EQ(FirstCharacters("متجري", 4), "متجر");
    EXPECT_EQ(ToUpper("crème"), "CRÈME");
    EXPECT_EQ(Trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(Encode(Decode("a\xE2\x82")), "a\uFFFD\uFFFD");
    for (const auto& [text, valid] : std::initializer_list<std::pair<std::string_view, std::size_t>>{
             {"aé🛒", 7}, {"\uFFFDa", 4}, {"a\xE2\x82", 1}, {"é\xED\xA0\x80", 2}, {"\xC0\xAF", 0}})
        EXPECT_EQ(ValidUtf8Length(text), valid) << text;
}

TEST(DateTime, FormatsAndParses) {
    const char* pattern = "MM/dd/yyyy HH:mm:ss";
    const DateTime leap = DateTime::From(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(leap.UnixSeconds(), 1709190309);
    EXPECT_EQ(leap.Format(pattern), "02/29/2024 07:05:09");
    EXPECT_EQ(DateTime::Parse("02/29/2024 07:05:09", pattern), leap);
    EXPECT_FALSE(DateTime::Parse("02/29/2025 07:05:09", pattern));
    EXPECT_EQ(DateTime().Format("yyyy-MM-dd"), "0001-01-01");
    EXPECT_EQ(TimeSpan::FromSeconds(3725).Format("mm:ss"), "02:05");
}

TEST(Json, RoundTripsExactlyAndRefusesBrokenText) {
    const std::string text = R"({"z":639999999999999999,"a":[0.1,"é\n",null,true,{}]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    for (const std::string& broken : {std::string(), text.substr(0, 30), text + "x", std::string(100'000, '[')})
        EXPECT_THROW(Json::Parse(broken), FormatError);
}

TEST(Quat, TurnsAsTheGameExpects) {
    EXPECT_LT(Distance(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right), 1e-5f);
    EXPECT_LT(Distance(Quat::Euler(90, 0, 0) * Vec3::Forward, -Vec3::Up), 1e-5f);
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 5, 350}, Vec3{90, 40, 10}}) {
        const Quat turn = Quat::Euler(angles);
        EXPECT_LT(Angle(Quat::Euler(turn.ToEuler()), turn), 0.05f);
        EXPECT_LT(Angle(Quat::LookRotation(turn * Vec3::Forward, turn * Vec3::Up), turn), 0.05f);
    }
    EXPECT_LT(Angle(Slerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 30, 0), 0.5f), Quat::Euler(0, 10, 0)), 0.01f);
}

} // namespace
