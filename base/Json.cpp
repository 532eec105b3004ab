#include "base/Json.h"

#include "base/Errors.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace base {
namespace {

constexpr std::size_t DeepestNesting = 256;
constexpr int Compact = -1;

class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

private:
    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override {
        return Put(number <= INT64_MAX ? Json(number) : Json(static_cast<double>(number)));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        nextKey = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json* Place() {
        if (open.empty())
            return &root;
        return open.back()->IsArray() ? &open.back()->AsArray().emplace_back() : &open.back()->AsObject()[nextKey];
    }
    bool Put(Json value) {
        *Place() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        if (open.size() == DeepestNesting)
            throw FormatError("nested too deeply");
        open.push_back(&(*Place() = std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string nextKey;
};

template <class T>
const T& Expect(const T* held, const char* what) {
    if (!held)
        throw FormatError(std::string("expected ") + what);
    return *held;
}

void WriteText(std::string& out, const std::string& text) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else // Broken UTF-8 is replaced: a document that cannot be read back would be worse.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void BreakLine(std::string& out, int depth) {
    if (depth != Compact)
        out.append(1, '\n').append(depth * 2, ' ');
}

template <class List, class WriteItem>
void WriteList(std::string& out, const char* brackets, const List& list, int depth, WriteItem writeItem) {
    const int inner = depth == Compact ? Compact : depth + 1;
    out += brackets[0];
    for (const auto& item : list) {
        if (&item != &*list.begin())
            out += ',';
        BreakLine(out, inner);
        writeItem(item, inner);
    }
    if (list.size() > 0)
        BreakLine(out, depth);
    out += brackets[1];
}

} // namespace

Json::Json(float number) : value(static_cast<double>(number)) {
    char text[32];
    std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, std::get<double>(value));
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, static_cast<nlohmann::json_sax<nlohmann::json>*>(&builder));
    return std::move(builder.root);
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Write(out, indented ? 0 : Compact);
    return out;
}

void Json::Write(std::string& out, int depth) const {
    if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        out += std::to_string(AsInteger());
    } else if (IsNumber() && std::isfinite(AsDouble())) {
        if (AsDouble() == 0 && std::signbit(AsDouble()))
            out += "-0.0"; // A bare -0 would read back as the whole number 0 and lose its sign.
        else
            fmt::format_to(std::back_inserter(out), "{}", AsDouble());
    } else if (IsText()) {
        WriteText(out, AsText());
    } else if (IsArray()) {
        WriteList(out, "[]", AsArray(), depth, [&](const Json& item, int inner) { item.Write(out, inner); });
    } else if (IsObject()) {
        WriteList(out, "{}", AsObject(), depth, [&](const Object::Entry& member, int inner) {
            WriteText(out, member.first);
            out += inner == Compact ? ":" : ": ";
            member.second.Write(out, inner);
        });
    } else {
        out += "null";
    }
}

bool Json::AsBool() const {
    return Expect(std::get_if<bool>(&value), "true or false");
}

std::int64_t Json::AsInteger() const {
    return Expect(std::get_if<std::int64_t>(&value), "a whole number");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect(std::get_if<double>(&value), "a number");
}

const std::string& Json::AsText() const {
    return Expect(std::get_if<std::string>(&value), "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect(std::get_if<Array>(&value), "a list");
}

const Json::Object& Json::AsObject() const {
    return Expect(std::get_if<Object>(&value), "an object");
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    const Json* member = Find(key);
    return member ? *member : missing;
}

void Json::Set(std::string_view key, Json member) {
    if (IsNull())
        value = Object();
    AsObject()[key] = std::move(member);
}

} // namespace base
