/*
 * Works out the expressions and texts of a script. Numbers runs a Parser over an expression and
 * gives a list of floats; Text copies a text while replacing `$name` and `{expression}`. Both look
 * names up with Find, which goes from this scope outwards through its parents. A value is stored
 * as plain text with the scope it was written in and is worked out there at each use, so a name
 * inside it is not taken from the scope that asks.
 */
#include "tools/bake/baking/script/Scope.h"

#include "base/math/Color.h"

#include <charconv>
#include <fmt/format.h>

namespace bake {
namespace {

using List = std::vector<float>;

std::string_view TakeName(std::string_view& text) {
    size_t length = 0;
    while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length])))
        ++length;
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}

// Works item by item, with a list of one number serving each item of the other: (1,2,3)*2 gives
// 2,4,6. Lists of 2 and 3 items are refused.
List Combine(const List& left, char operation, const List& right) {
    if (left.size() != right.size() && left.size() != 1 && right.size() != 1)
        throw std::invalid_argument("the lists differ in length");
    List result(std::max(left.size(), right.size()));
    for (size_t i = 0; i < result.size(); ++i) {
        const float a = left[i % left.size()], b = right[i % right.size()];
        switch (operation) {
        case '+':
            result[i] = a + b;
            break;
        case '-':
            result[i] = a - b;
            break;
        case '*':
            result[i] = a * b;
            break;
        case '/':
            result[i] = a / b;
            break;
        default:
            result[i] = std::fmod(a, b);
        }
        // A division or remainder by zero gives infinity or NaN, which is caught here before it
        // can spread.
        if (!std::isfinite(result[i]))
            throw std::invalid_argument("division by zero");
    }
    return result;
}

// sin and cos take degrees. noise scrambles its number but keeps no state, so the same number
// gives the same result again.
float Apply(std::string_view function, float value) {
    if (function == "sin")
        return std::sin(base::Radians(value));
    if (function == "cos")
        return std::cos(base::Radians(value));
    if (function == "noise")
        return base::Repeat(float(std::sin(value * 12.9898 + 4.1) * 4375.85), 1);
    throw std::invalid_argument(fmt::format("there is no function '{}'", function));
}

} // namespace

// Reads an expression from left to right, with a method for each level of binding: Items for
// commas, then Sum, Product and Factor. Each takes its part off the front of `rest` and leaves the
// remainder to its caller. So 1,2+3 gives 1,5 and 7-2-1 gives 4. Blanks are not skipped: `1 + 2`
// fails in Whole.
class Scope::Parser {
public:
    Parser(const Scope& scope, std::string_view text) : scope(scope), rest(text) {}

    List Whole() {
        List list = Items();
        if (!rest.empty())
            throw std::invalid_argument(fmt::format("unexpected '{}'", rest));
        return list;
    }

private:
    // Takes the next character if it is one of `anyOf`. Otherwise it gives 0, which ends the loops
    // that call it.
    char Take(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest[0]) == anyOf.npos)
            return 0;
        const char taken = rest[0];
        rest.remove_prefix(1);
        return taken;
    }

    List Items() {
        List list;
        do
            std::ranges::copy(Sum(), std::back_inserter(list));
        while (Take(","));
        return list;
    }

    List Sum() {
        List value = Product();
        while (const char operation = Take("+-"))
            value = Combine(value, operation, Product());
        return value;
    }

    List Product() {
        List value = Factor();
        while (const char operation = Take("*/%"))
            value = Combine(value, operation, Factor());
        return value;
    }

    List Bracketed() {
        List value = Items();
        if (!Take(")"))
            throw std::invalid_argument("a bracket is not closed");
        return value;
    }

    List Factor() {
        if (Take("-"))
            return Combine({0}, '-', Factor());
        if (Take("("))
            return Bracketed();
        if (Take("#")) {
            const auto colour = base::Color::Hex(Literal<unsigned>(16));
            return {colour.r, colour.g, colour.b};
        }
        if (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest[0])))
            return {Literal<float>(std::chars_format::fixed)};
        const std::string_view name = TakeName(rest);
        if (Take("("))
            return {Apply(name, Bracketed()[0])};
        // The value is worked out as an expression of its own: with a defined as 1+2, a*2 gives 6
        // and not 5.
        const Value& value = scope.Find(name);
        return value.scope->Numbers(value.text);
    }

    template <class T>
    T Literal(auto format) {
        T value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, format);
        if (error != std::errc())
            throw std::invalid_argument(fmt::format("expected a number at '{}'", rest));
        rest.remove_prefix(end - rest.data());
        return value;
    }

    const Scope& scope;
    std::string_view rest;
};

// Replaces an earlier value of that name. Only the address of `writtenIn` is kept, so that scope
// must stay alive and in place for as long as the value may be read.
void Scope::Define(const std::string& name, std::string text, const Scope& writtenIn) {
    values[name] = {std::move(text), &writtenIn};
}

std::vector<float> Scope::Numbers(std::string_view expression) const {
    return Parser(*this, expression).Whole();
}

// With n as 3, `{n/2}` becomes 1.5; of a list, only the first number is printed. A '$' without a
// letter after it and a '{' that is never closed are copied as they stand.
std::string Scope::Text(std::string_view text) const {
    std::string result;
    while (!text.empty()) {
        const char character = text[0];
        text.remove_prefix(1);
        if (character == '$' && !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
            const Value& value = Find(TakeName(text));
            result += value.scope->Text(value.text);
        } else if (const size_t end = text.find('}'); character == '{' && end != text.npos) {
            result += fmt::format("{}", Numbers(text.substr(0, end))[0]);
            text.remove_prefix(end + 1);
        } else {
            result += character;
        }
    }
    return result;
}

const Scope::Value& Scope::Find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->parent)
        if (const auto found = scope->values.find(name); found != scope->values.end())
            return found->second;
    throw std::invalid_argument(fmt::format("'{}' is not defined", name));
}

} // namespace bake
