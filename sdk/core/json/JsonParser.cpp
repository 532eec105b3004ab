#include "sdk/core/json/JsonParser.h"

#include "base/text/Text.h"
#include "sdk/core/json/JsonUtility.h"
#include "sdk/core/logging/Log.h"

#include <charconv>

namespace Halvern::inline Serialization {
namespace {

constexpr int DeepestNesting = 512;
constexpr std::size_t Unset = std::u16string::npos;

/// Reads one container, from just after its opening bracket. The outermost reader only looks for the first bracket.
class ContainerReader {
public:
    ContainerReader(std::u16string_view text, std::size_t& position, bool isArray, int depth)
        : text(text), i(position), depth(depth), isArray(isArray), expectingValue(isArray), key(isArray ? "0" : "") {}

    /// Leaves the position on the closing bracket, or at the end of the text.
    PropertyTreePtr Read() {
        for (bool isFirst = true; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (!inString && base::IsSpace(c)) {
                OnSpace();
                continue;
            }
            const bool mayEndValue = !std::exchange(isFirst, false) && expectingValue;
            if (c == '\\') {
                ReadEscape();
            } else if (inString && c != '"') {
                Append(c);
            } else {
                if (mayEndValue && (c == ',' || c == '}' || c == ']'))
                    FinishValue();
                if (Act(c))
                    break;
            }
        }
        return tree;
    }

private:
    /// True when the container has ended.
    bool Act(char16_t c) {
        switch (c) {
        case '"':
            expectingValue ? OnValueQuote() : OnKeyQuote();
            return false;
        case ',':
            if (isArray) {
                key = std::to_string(++index);
                expectingValue = true;
            }
            return false;
        case ':':
            if (key.empty())
                Fail("Read a ':' character, but there is no key before it.");
            expectingValue = true;
            return false;
        case '{':
        case '[':
            return ReadNested(c == '[');
        case ']':
            tree->SetSequentialLayout(true);
            return true;
        case '}':
            return true;
        default:
            OnBareCharacter(c);
            return false;
        }
    }

    /// White space outside a string ends a bare token.
    void OnSpace() {
        if (expectingValue && valueStart != Unset && valueEnd == Unset)
            valueEnd = i;
    }

    void OnKeyQuote() {
        inString = !inString;
        if (inString) {
            valueStart = i + 1;
        } else {
            key = TakeText(i);
        }
    }

    void OnValueQuote() {
        if (inString) {
            valueEnd = i;
            quoted = true;
        } else if (valueStart != Unset) {
            Fail("Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
        } else {
            valueStart = i + 1;
        }
        inString = !inString;
    }

    void OnBareCharacter(char16_t c) {
        if (!expectingValue) {
            Fail(fmt::format("Read a '{}' character, but because currently not parsing neither key, nor value, this is "
                             "not allowed.",
                             base::FromUtf16({&c, 1})));
        }
        if (valueStart == Unset)
            valueStart = i;
        Append(c);
    }

    bool ReadNested(bool array) {
        if (depth >= DeepestNesting)
            Fail("The containers are nested too deeply.");
        const PropertyTreePtr nested = ContainerReader(text, ++i, array, depth + 1).Read();
        if (key.empty()) {
            tree = nested;
            return true;
        }
        tree->AddPropertyTree(std::exchange(key, ""), nested);
        expectingValue = false;
        return false;
    }

    void FinishValue() {
        std::string value = TakeText(valueEnd != Unset ? valueEnd : i);
        const JsonObjectType type = std::exchange(quoted, false) ? JsonObjectType::String : TypeOfBare(value);
        tree->AddProperty(std::exchange(key, ""), std::make_shared<JsonProperty>(std::move(value), type));
        expectingValue = false;
    }

    static JsonObjectType TypeOfBare(const std::string& value) {
        if (value == "true" || value == "false")
            return JsonObjectType::Boolean;
        if (value == "null")
            return JsonObjectType::Null;
        if (JsonUtility::IsValidJsonNumber(value))
            return JsonObjectType::Number;
        Log::ErrorFormat(
            "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
            value);
        return JsonObjectType::String;
    }

    void ReadEscape() {
        if (!builder)
            builder = Slice(i);
        // Outside a string the escape letter is the next character that is not white space.
        while (++i < text.size() && !inString && base::IsSpace(text[i]))
            OnSpace();
        if (i >= text.size())
            return;
        constexpr std::u16string_view Letters = u"\"\\/bfnrt", Meanings = u"\"\\/\b\f\n\r\t";
        if (const std::size_t known = Letters.find(text[i]); known != Unset)
            return Append(Meanings[known]);
        if (text[i] == 'u')
            return Append(ReadCodeUnit());
        throw InvalidJsonFormatException(
            fmt::format("The incoming character '{}' ({}) is not a valid escaped character!",
                        base::FromUtf16(text.substr(i, 1)), int(text[i])));
    }

    char16_t ReadCodeUnit() {
        const std::string sequence = base::FromUtf16(text.substr(i + 1, 4));
        const std::string digits = base::Trim(sequence);
        std::uint16_t code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        i += 4;
        if (i >= text.size() || error != std::errc() || end != digits.data() + digits.size()) {
            throw InvalidJsonFormatException(
                fmt::format("The incoming unicode sequence '0x{}' can not be parsed to an integer!", sequence));
        }
        return code;
    }

    void Append(char16_t c) {
        if (builder)
            *builder += c;
    }

    std::u16string_view Slice(std::size_t end) const {
        if (valueStart == Unset)
            Fail("A value is missing.");
        return text.substr(valueStart, end - valueStart);
    }

    std::string TakeText(std::size_t end) {
        std::string taken = base::FromUtf16(builder ? *builder : Slice(end));
        builder.reset();
        valueStart = valueEnd = Unset;
        return taken;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        const std::string excerpt = base::FromUtf16(text.substr(i - std::min<std::size_t>(i, 10), 30));
        throw InvalidJsonFormatException(fmt::format("JSON error at '{}' '{}': {}", i, excerpt, reason));
    }

    const std::u16string_view text;
    std::size_t& i;
    const int depth;
    const bool isArray;

    PropertyTreePtr tree = std::make_shared<PropertyTree>();
    bool expectingValue;
    bool inString = false;
    bool quoted = false;
    std::string key;
    int index = 0;
    std::size_t valueStart = Unset;
    std::size_t valueEnd = Unset;
    std::optional<std::u16string> builder; ///< Only from the first backslash on; until then the text is a slice.
};

void Write(const PropertyTree& tree, std::string& out) {
    const bool sequential = tree.HasSequentialLayout();
    const char* separator = "";
    const auto beginMember = [&](const std::string& key) {
        out += std::exchange(separator, ",");
        if (!sequential)
            out += JsonUtility::Quote(key) + ':';
    };

    out += sequential ? '[' : '{';
    for (const auto& [key, property] : tree.Properties()) {
        beginMember(key);
        const bool bare = JsonProperty::TypeOf(*property) != JsonObjectType::String;
        out += bare ? property->Value() : JsonUtility::Quote(property->Value());
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        beginMember(key);
        Write(*child, out);
    }
    out += sequential ? ']' : '}';
}

} // namespace

PropertyTreePtr JsonParser::ParseJsonToPropertyTree(std::string_view json) {
    std::size_t position = 0;
    return ContainerReader(base::ToUtf16(json), position, false, 0).Read();
}

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
    std::string json;
    Write(tree, json);
    return json;
}

PropertyTreePtr JsonParser::ParseJsonToContainer(std::string_view) {
    throw base::NotSupportedError("");
}

std::string JsonParser::GetJsonFromContainer(const std::shared_ptr<Data::Container>& container) {
    const auto* tree = dynamic_cast<const PropertyTree*>(container.get());
    if (!tree)
        throw base::NoneError("The property tree is missing.");
    return GetJsonFromPropertyTree(*tree);
}

} // namespace Halvern::inline Serialization
