/*
 * Exercises JSON at three levels: text to property tree and back, typed objects through their
 * Describe methods, and type names taken from markers or former names. The fixture registers the
 * small types declared here, and the tests then compare exact text, field values, thrown errors
 * and counts of logged errors. Registration has to come first, because markers and generic names
 * are looked up by registered name. Sample is written in the order its Describe lists the fields,
 * so the expected strings depend on that order.
 */
#include "base/DateTime.h"
#include "base/math/Decimal.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/types/Array.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;

// The gap before Large tells value from position: it is the second enumerator, yet a field holding
// it is written as 2.
enum class Size { Small, Large = 2 };

struct IShape {
    virtual ~IShape() = default;
};

struct Circle : IShape {
    static void Describe(base::TypeBuilder<Circle>& type) {
        type.Implements<IShape>().Field("radius", &Circle::radius);
    }
    int radius = 1;
};

// Registered under a name but never to be constructed: naming it in a marker must fail or be
// ignored before the constructor runs, or the test fails here.
struct Bomb {
    Bomb() { ADD_FAILURE() << "A marker created a class that nobody asked for."; }
};

struct Sample {
    static void Describe(base::TypeBuilder<Sample>& type) {
        type.Field("third", &Sample::third)
            .Field("huge", &Sample::huge)
            .Field("letter", &Sample::letter)
            .Field("appId", &Sample::appId, SerializeToJsonAs{"app_id"})
            .Field("hidden", &Sample::hidden, DontSerializeToJson{})
            .Field("size", &Sample::size)
            .Field("shape", &Sample::shape)
            .Field("grid", &Sample::grid)
            .Field("bySize", &Sample::bySize)
            .Field("when", &Sample::when)
            .Field("span", &Sample::span)
            .Field("any", &Sample::any);
    }
    float third = 1.0f / 3;
    double huge = 1e20;
    char16_t letter = u'A';
    NullableText appId;
    int hidden = 0;
    Size size = Size::Large;
    std::shared_ptr<IShape> shape = std::make_shared<Circle>();
    Array<int> grid;
    OrderedMap<Size, bool> bySize;
    base::DateTime when;
    base::TimeSpan span;
    AnyObject any;
};

struct Priced {
    static void Describe(base::TypeBuilder<Priced>& type) { type.Field("price", &Priced::price); }
    base::Decimal price;
};

/// A list with a field of its own.
template <int>
struct Shelf : std::vector<int> {
    static void Describe(base::TypeBuilder<Shelf>& type) {
        type.template Base<std::vector<int>>().Field("label", &Shelf::label);
    }
    std::string label = "top";
};

struct SdkJson : testing::Test {
    // Goes through the tree alone, with no typed object between, so a number keeps its spelling:
    // 1.50 comes back as 1.50, not 1.5.
    static std::string Rewrite(std::string_view json) {
        return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(json));
    }

    test::SdkProgram program{[](const ModuleTypes& types) {
        types.Enum<Size>("Test.Size", {{"Small", Size::Small}, {"Large", Size::Large}});
        types.Interface<IShape>("Test.IShape");
        types.Class<Circle>("Test.Circle", FormerlyKnownAsAttribute{"Old.Round, Test"});
        types.Class<Bomb>("Test.Bomb");
        // The int parameter exists to make two distinct types of one template, so that each can be
        // registered with different attributes.
        types.Class<Shelf<0>>("Test.Shelf");
        types.Class<Shelf<1>>("Test.DirectShelf", SerializeToJsonDirectly{});
        types.Generic<SmartProperty, Size>();
        Exceptions::Initialize(nullptr);
    }};
};

TEST_F(SdkJson, TheParserIsLenientWhereStoredDocumentsNeedIt) {
    // Some inputs change shape on the way. In the mixed array the null moves ahead of the object,
    // because plain values are written before nested containers. The unclosed object loses "b",
    // whose value was never ended by a comma or brace, while "a" survives. U+2028 is escaped again
    // on output, but é and the emoji are written as themselves.
    const std::pair<const char*, const char*> cases[] = {
        {"  ", "{}"},
        {"[]", "[]"},
        {R"([1,"a",{"b":true},null])", R"([1,"a",null,{"b":true}])"},
        {R"({"a": 1.50 ,})", R"({"a":1.50})"},
        {R"({"a":1} trailing)", R"({"a":1})"},
        {R"({"a":"","b":1)", R"({"a":""})"},
        {R"({"k\u00e9":"x\ny/\u2028\ud83d\ude00"})", "{\"ké\":\"x\\ny/\\u2028😀\"}"},
        {R"({"a":tru})", R"({"a":"tru"})"},
        {R"({"a":x\ n})", R"({"a":"x\n"})"},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(Rewrite(input), output);
    // Unquoted words are kept as strings but still logged, once for each of the last two cases.
    EXPECT_EQ(program.TakeErrors("The value tru is not a proper unescaped value"), 1);
    EXPECT_EQ(program.TakeErrors("The value x\n is not a proper unescaped value"), 1);
    // The comma and the escaped quote inside the string must not start a new line or end the
    // string.
    EXPECT_EQ(JsonUtility::PrettyPrintJson(R"({"a":[1],"b":"x,\"y"})"),
              "{\n\t\"a\": [\n\t\t1\n\t],\n\t\"b\": \"x,\\\"y\"\n}");
}

TEST_F(SdkJson, MalformedAndHostileTextFailsTheRead) {
    // A trailing comma is refused in an array although an object may have one. Positions count
    // characters, not UTF-8 bytes: in the third case é counts once, so the stray quote is at 9,
    // where bytes would give 10.
    const std::pair<std::string, const char*> cases[] = {
        {"42", "JSON error at '0' '42': Read a '4' character"},
        {"[1,]", "A value is missing"},
        {R"({"é":"x" "y"})", "JSON error at '9'"},
        {"{:1}", "there is no key before it"},
        {R"(["\q"])", "The incoming character 'q' (113)"},
        {R"(["\u12)", "can not be parsed to an integer"},
        {R"({"a":1,"a":2})", "already exists"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    // The matcher needs a callable to catch the throw itself, and the cut to 20 characters keeps
    // the 100,000 brackets out of a failure message.
    for (const auto& [input, message] : cases)
        EXPECT_THAT([&] { Rewrite(input); }, ThrowsMessage<base::Error>(HasSubstr(message))) << input.substr(0, 20);
    EXPECT_NO_THROW(Rewrite(std::string(400, '['))) << "unclosed containers are read once, not again by each parent";
}

TEST_F(SdkJson, ObjectsAreWrittenByTheirFieldsAndReadBack) {
    // A default Sample shows the writer's choices: 'A' becomes 65, appId takes its other name, and
    // hidden is left out. The shape field is declared as an interface, so its object carries a
    // marker naming Circle.
    EXPECT_THAT(Json::SerializeToString(Sample()),
                testing::StartsWith(R"({"third":0.3333333,"huge":1E+20,"letter":65,"app_id":null,"size":2,)"
                                    R"("shape":{"core_InstanceType":"Test.Circle, Test","radius":1},"grid":[],)"));

    // The text must already be in the writer's own form to come back unchanged. Size is a number
    // as a value but a name as a map key, and the span reads as minus one day, 2:03:04.5, with
    // seven decimals.
    const std::string json = R"({"third":15,"huge":1E-05,"letter":66,"app_id":"x","size":0,"shape":null,)"
                             R"("grid":[[1,2,3],[4,5,6]],"bySize":{"Large":true},"when":"2026-12-18T07:05:09",)"
                             R"("span":"-1.02:03:04.5000000","any":{"k":["1",null]}})";
    EXPECT_EQ(Json::SerializeToString(Json::DeserializeFromString<Sample>(json)), json);
}

TEST_F(SdkJson, ScalarsConvertForgivinglyButEnumeratorsDoNot) {
    // The comma in "1,5" is dropped as a group separator, giving 15 rather than 1.5. "x" falls
    // back to 0, the text "null" becomes a null appId, and hidden keeps its default despite the 3.
    const auto sample = Json::DeserializeFromString<Sample>(
        R"({"third":"1,5","huge":"x","letter":"B","appId":"null","hidden":3,"size":"Small","unknown":{}})");
    EXPECT_EQ(std::tie(sample.third, sample.huge, sample.appId, sample.hidden, sample.size),
              std::tuple(15.0f, 0.0, NullableText(), 0, Size::Small));
    EXPECT_TRUE(sample.letter == u'B');
    // Enumerator names are matched by case: "Small" was accepted above, "small" throws.
    EXPECT_THROW(Json::DeserializeFromString<Sample>(R"({"size":"small"})"), base::InvalidCastError);
    EXPECT_EQ(program.TakeErrors("Can't parse and match type for field"), 2);
}

TEST_F(SdkJson, ADecimalKeepsItsPlacesAndFailsToZero) {
    // Parentheses mean a negative amount. The 29 decimals are rounded to 28, so the final 789
    // becomes 79. The value ending in 335 is the largest that fits; one more gives 0, as does the
    // text with two points.
    const struct {
        const char* given;
        const char* written;
    } cases[] = {
        {"1.50", "1.50"},
        {R"x("(1,234.5)")x", "-1234.5"},
        {R"(" 2E3 ")", "2000"},
        {R"("-0.0")", "0.0"},
        {R"("0.12345678901234567890123456789")", "0.1234567890123456789012345679"},
        {R"("79228162514264337593543950335")", "79228162514264337593543950335"},
        {R"("79228162514264337593543950336")", "0"},
        {R"("1.5.0")", "0"},
    };
    for (const auto& [given, written] : cases) {
        const auto priced = Json::DeserializeFromString<Priced>(fmt::format(R"({{"price":{}}})", given));
        EXPECT_EQ(Json::SerializeToString(priced), fmt::format(R"({{"price":{}}})", written)) << given;
    }
    EXPECT_EQ(program.TakeErrors("Can't parse and match type for field: price"), 2);
    // Equality ignores trailing zeros, which is why the cases above compare written text.
    EXPECT_EQ(base::Decimal::Parse("1.5"), base::Decimal::Parse("1.500"));
}

TEST_F(SdkJson, AListClassIsWrittenAsItsElementsUnlessItAsksForItsFields) {
    Shelf<0> listed;
    Shelf<1> direct;
    listed.assign({1, 2});
    direct.assign({1, 2});
    EXPECT_EQ(Json::SerializeToString(listed), "[1,2]");
    // Each form drops the other half: the list form loses the label, the direct form loses the
    // elements 1 and 2.
    EXPECT_EQ(Json::SerializeToString(direct), R"({"label":"top"})");
    EXPECT_EQ(Json::DeserializeFromString<Shelf<1>>(R"({"label":"low"})").label, "low");
}

TEST_F(SdkJson, AMarkerChoosesOnlyAmongTheClassesAskedFor) {
    const auto read = [](const char* field, const char* marker) {
        return Json::DeserializeFromString<Sample>(
            fmt::format(R"({{"{}":{{"core_InstanceType":"{}","radius":4}}}})", field, marker));
    };
    // The old name resolves even with version and culture appended, and radius 4 instead of the
    // default 1 shows that the fields were read too.
    EXPECT_EQ(dynamic_cast<Circle&>(*read("shape", "Old.Round, Test, Version=1.0.0.0, Culture=neutral").shape).radius,
              4);
    EXPECT_THROW(read("shape", "Test.Bomb"), base::InvalidCastError);
    // With no class asked for, the marker is not followed and the object becomes a plain map. The
    // extra parentheses keep the template's comma from splitting the macro argument.
    EXPECT_TRUE((read("any", "Test.Bomb").any.As<OrderedMap<std::string, AnyObject>>()));
}

TEST_F(SdkJson, FormerNamesResolveInsideGenericNames) {
    // Has to precede the generic lookup below, which finds Size only through this former name.
    ReflectionUtility::AddFormerTypeName(base::TypeOf<Size>(), "Old.Size");
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("Halvern.Data.PropertyTree"),
              &base::TypeOf<PropertyTree>());
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("Halvern.Data.Container"),
              &base::TypeOf<Data::Container>())
        << "a registered name comes before a former one";
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("Halvern.SmartProperty`1[[Old.Size]], Test"),
              &base::TypeOf<SmartProperty<Size>>());
    EXPECT_FALSE(ReflectionUtility::GetTypeIncludingFormerNames("Halvern.SmartProperty`1[[Nothing]], Test"));
    EXPECT_EQ(program.TakeErrors("Unknown type 'Nothing' while resolving generic type."), 1);
}

} // namespace
} // namespace Halvern
