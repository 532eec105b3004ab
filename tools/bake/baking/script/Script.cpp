/*
 * Turns parsed statements into commands whose values can be read. The Script constructor sorts
 * top-level lines into global names and parts, and Open wraps a statement in a Command over those
 * globals. ForEachChild walks the lines underneath through Run, which deals with let, repeat and
 * if itself and hands the other lines to the visitor, which may call ForEachChild again to go
 * deeper. A command only refers to its statement and scope, and the scopes made during a walk are
 * locals, so a visitor must not keep a command after the visit.
 */
#include "tools/bake/baking/script/Script.h"

#include <deque>
#include <fmt/format.h>

namespace bake {

// A count of 0 accepts a list of any length. Otherwise a single number is repeated, so '2' with a
// count of 3 gives 2, 2, 2, while two numbers with a count of 3 fail.
std::vector<float> Command::Evaluate(std::string_view expression, size_t count) const {
    std::vector<float> numbers;
    try {
        numbers = scope.Numbers(expression);
    } catch (const std::invalid_argument& error) {
        Fail(fmt::format("in '{}': {}", expression, error.what()));
    }
    if (count == 0 || numbers.size() == count)
        return numbers;
    if (numbers.size() != 1)
        Fail(fmt::format("'{}' should be {} numbers", expression, count));
    return std::vector(count, numbers[0]);
}

std::string Command::Expand(std::string_view text) const {
    try {
        return scope.Text(text);
    } catch (const std::invalid_argument& error) {
        Fail(fmt::format("in '{}': {}", text, error.what()));
    }
}

base::Color Command::ToColour(std::string_view expression) const {
    // The count of 0 keeps a single number from being spread over the channels, so a colour needs
    // three or four. A missing alpha becomes 1.
    std::vector<float> channels = Evaluate(expression, 0);
    if (channels.size() != 3 && channels.size() != 4)
        Fail(fmt::format("'{}' is not a colour", expression));
    channels.resize(4, 1);
    std::ranges::transform(channels, channels.begin(), base::Clamp01);
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<float> Command::Numbers(size_t index, size_t count) const {
    return Evaluate(statement.Argument(index), count);
}

base::Vec2 Command::Pair(size_t index) const {
    const auto numbers = Numbers(index, 2);
    return {numbers[0], numbers[1]};
}

base::Vec3 Command::Triple(size_t index) const {
    const auto numbers = Numbers(index, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

base::Color Command::Colour(size_t index) const {
    return ToColour(statement.Argument(index));
}

std::string Command::Text(size_t index) const {
    return Expand(statement.Argument(index));
}

float Command::Number(std::string_view option, float fallback) const {
    return Has(option) ? Evaluate(*statement.Option(option), 1)[0] : fallback;
}

base::Vec2 Command::Pair(std::string_view option, base::Vec2 fallback) const {
    if (!Has(option))
        return fallback;
    const auto numbers = Evaluate(*statement.Option(option), 2);
    return {numbers[0], numbers[1]};
}

base::Vec3 Command::Triple(std::string_view option, base::Vec3 fallback) const {
    if (!Has(option))
        return fallback;
    const auto numbers = Evaluate(*statement.Option(option), 3);
    return {numbers[0], numbers[1], numbers[2]};
}

base::Color Command::Colour(std::string_view option, base::Color fallback) const {
    return Has(option) ? ToColour(*statement.Option(option)) : fallback;
}

std::string Command::Text(std::string_view option, const std::string& fallback) const {
    return Has(option) ? Expand(*statement.Option(option)) : fallback;
}

void Command::AllowOptions(std::string_view known) const {
    const std::vector<std::string> names = Split(known, ' ');
    for (const auto& [name, value] : statement.options)
        if (!std::ranges::count(names, name) && !(part && part->Option(name)))
            Fail(fmt::format("'{}' has no option '{}'", statement.keyword, name));
}

// A parameter takes the text given at the call, or else the part's default, and both are read in
// the caller's scope. The part's own lines run first, then those indented under the call, which
// see the parameters too.
void Command::ForEachChild(const Visitor& visit) const {
    Scope parameters(&scope);
    if (part) {
        for (const auto& [name, fallback] : part->options)
            parameters.Define(name, statement.Option(name).value_or(fallback), scope);
        Run(part->children, parameters, visit);
    }
    Run(statement.children, parameters, visit);
}

void Command::Run(std::span<const Statement> block, const Scope& visible, const Visitor& visit) const {
    for (size_t i = 0; i < block.size(); ++i) {
        const Statement& line = block[i];
        Command command(script, line, visible);
        // The lines after a let run in a recursive call under the new names, so the names last
        // until the end of the block and the loop here is finished.
        if (line.keyword == "let") {
            // Each name sees those before it.
            std::deque<Scope> chain{Scope(&visible)};
            // A deque leaves its elements in place as it grows, which matters because each scope
            // points to the one before.
            for (const auto& [name, text] : line.options) {
                const Scope& before = chain.back();
                chain.emplace_back(&before).Define(name, text, before);
            }
            return Run(block.subspan(i + 1), chain.back(), visit);
        }
        if (line.keyword == "repeat") {
            Scope inner(&visible);
            // The count is rounded, so 2.5 gives three turns, numbered 0, 1 and 2; a count of 0
            // gives none.
            for (int turn = 0; turn < int(std::lround(command.Number(1))); ++turn) {
                inner.Define(line.Argument(0), std::to_string(turn), visible);
                Run(line.children, inner, visit);
            }
        } else if (line.keyword == "if") {
            if (command.Number(0) > 0)
                Run(line.children, visible, visit);
        } else {
            // With a part set, the visitor sees a group and ForEachChild goes into the part's
            // lines.
            command.part = script.FindPart(line.keyword);
            visit(command);
        }
    }
}

// The map of parts points into `statements`, so that vector must not change after this.
Script::Script(std::vector<Statement> sources) : statements(std::move(sources)) {
    for (const Statement& statement : statements) {
        if (statement.keyword == "let") {
            // These names are read in the global scope itself, and only when used, so a let may
            // refer to one further down.
            for (const auto& [name, text] : statement.options)
                globals.Define(name, text, globals);
        } else if (statement.keyword == "part") {
            if (!parts.emplace(statement.Argument(0), &statement).second)
                statement.Fail("this part is defined twice");
        } else if (statement.keyword != "model" && statement.keyword != "picture" && statement.keyword != "animation") {
            statement.Fail("expected 'let', 'part', 'model', 'picture' or 'animation'");
        }
    }
}

std::vector<const Statement*> Script::All(std::string_view keyword) const {
    std::vector<const Statement*> found;
    for (const Statement& statement : statements)
        if (statement.keyword == keyword)
            found.push_back(&statement);
    return found;
}

const Statement* Script::FindPart(const std::string& name) const {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : found->second;
}

std::string Script::Ingredients(const Statement& statement) const {
    std::string text = statement.Text();
    // Being sorted and free of duplicates, the set gives the same text in whatever order the parts
    // are met.
    std::set<std::string> used;
    CollectParts(statement, used);
    for (const std::string& name : used)
        text += parts.at(name)->Text();
    // Each top-level let goes in, used or not, so changing one changes the ingredients of every
    // statement.
    for (const Statement* let : All("let"))
        text += let->Text();
    return text;
}

void Script::CollectParts(const Statement& statement, std::set<std::string>& names) const {
    // Inserting a name a second time fails, which ends the walk when parts call one another. The
    // walk reads raw statements, so a part under an if counts whatever the condition.
    if (const Statement* part = FindPart(statement.keyword); part && names.insert(statement.keyword).second)
        CollectParts(*part, names);
    for (const Statement& child : statement.children)
        CollectParts(child, names);
}

} // namespace bake
