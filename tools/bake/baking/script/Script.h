#pragma once

#include "base/math/Color.h"
#include "base/math/Vec3.h"
#include "tools/bake/baking/Statement.h"
#include "tools/bake/baking/script/Scope.h"

#include <functional>
#include <set>
#include <span>

namespace bake {

class Script;

/// A statement as the painter and the sculptor meet it: `let`, `repeat`, `if` and calls of parts are already dealt
/// with, and its arguments and options can be read as values. A call of a part arrives as a `group`.
class Command {
public:
    using Visitor = std::function<void(const Command&)>;

    Command(const Script& script, const Statement& statement, const Scope& scope)
        : script(script), statement(statement), scope(scope) {}

    std::string_view Keyword() const { return part ? std::string_view("group") : statement.keyword; }
    size_t ArgumentCount() const { return statement.arguments.size(); }
    bool Has(std::string_view option) const { return statement.Option(option).has_value(); }

    /// Arguments, by position. `count` numbers are expected; a single one stands for all of them.
    std::vector<float> Numbers(size_t index, size_t count) const;
    float Number(size_t index) const { return Numbers(index, 1)[0]; }
    base::Vec2 Pair(size_t index) const;
    base::Vec3 Triple(size_t index) const;
    base::Color Colour(size_t index) const;
    std::string Text(size_t index) const;

    /// Options, by name.
    float Number(std::string_view option, float fallback) const;
    base::Vec2 Pair(std::string_view option, base::Vec2 fallback) const;
    base::Vec3 Triple(std::string_view option, base::Vec3 fallback) const;
    base::Color Colour(std::string_view option, base::Color fallback) const;
    std::string Text(std::string_view option, const std::string& fallback) const;

    void ForEachChild(const Visitor& visit) const;
    /// Catches misspelt options. `known` is separated by spaces; a part's own parameters are always known.
    void AllowOptions(std::string_view known) const;
    [[noreturn]] void Fail(const std::string& reason) const { statement.Fail(reason); }

private:
    std::vector<float> Evaluate(std::string_view expression, size_t count) const;
    base::Color ToColour(std::string_view expression) const;
    std::string Expand(std::string_view text) const;
    void Run(std::span<const Statement> block, const Scope& visible, const Visitor& visit) const;

    const Script& script;
    const Statement& statement;
    const Scope& scope;
    const Statement* part = nullptr;
};

/// All art sources together: the palette, the parts, and the models, pictures and animations that use them.
class Script {
public:
    explicit Script(std::vector<Statement> sources);
    Script(const Script&) = delete;

    std::vector<const Statement*> All(std::string_view keyword) const;
    Command Open(const Statement& statement) const { return {*this, statement, globals}; }
    /// The palette and every `let`: the parent of a scope that adds names of its own.
    const Scope& Globals() const { return globals; }
    const Statement* FindPart(const std::string& name) const;
    /// The text of the statement, of every part it uses and of the palette.
    std::string Ingredients(const Statement& statement) const;

private:
    void CollectParts(const Statement& statement, std::set<std::string>& names) const;

    std::vector<Statement> statements;
    std::map<std::string, const Statement*> parts;
    Scope globals;
};

} // namespace bake
