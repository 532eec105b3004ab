#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The named values that a line of an art source can see. A value is kept as it was written and worked out when
/// used, so the same name can serve as numbers or as text.
class Scope {
public:
    explicit Scope(const Scope* parent = nullptr) : parent(parent) {}

    /// Names inside `text` mean what they mean in `writtenIn`, which must outlive this scope.
    void Define(const std::string& name, std::string text, const Scope& writtenIn);

    /// A comma-separated list of sums: + - * / %, brackets, names, #rrggbb, sin(degrees), cos(degrees) and noise(n).
    /// Arithmetic between a list and one number applies to each item. Throws `std::invalid_argument`.
    std::vector<float> Numbers(std::string_view expression) const;
    /// The text with each `$name` replaced by its text and each `{sum}` by its value.
    std::string Text(std::string_view text) const;

private:
    struct Value {
        std::string text;
        const Scope* scope;
    };
    class Parser;

    const Value& Find(std::string_view name) const;

    const Scope* parent;
    std::map<std::string, Value, std::less<>> values;
};

} // namespace bake
