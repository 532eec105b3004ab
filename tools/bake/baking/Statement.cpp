/*
 * Turns indented text into a tree of statements and gives checked access to their words.
 * ParseStatements splits the text into lines, ParseLine and AddWord sort each line's words into
 * keyword, arguments and options, and the indentation decides which statement becomes the parent.
 * Each statement carries its file and line, which Fail puts before every message.
 */
#include "tools/bake/baking/Statement.h"

#include "base/Files.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace bake {
namespace {

// The first word is the keyword even if it holds an equals sign. `equalsAt` counts in the word
// without its quotation marks.
void AddWord(Statement& statement, const std::string& word, size_t equalsAt) {
    if (statement.keyword.empty())
        statement.keyword = word;
    else if (equalsAt != std::string::npos)
        statement.options.emplace_back(word.substr(0, equalsAt), word.substr(equalsAt + 1));
    else
        statement.arguments.push_back(word);
}

void ParseLine(Statement& statement, std::string_view line) {
    // A comment is looked for only where a word could start, so a//b remains one word. The loop's
    // own step passes the space that ended the last word.
    for (size_t i = 0; i < line.size() && !line.substr(i).starts_with("//"); ++i) {
        if (line[i] == ' ')
            continue;
        std::string word;
        size_t equalsAt = std::string::npos;
        bool quoted = false;
        for (; i < line.size() && (quoted || line[i] != ' '); ++i) {
            // Only the first equals sign outside quotes divides name from value: label="a=b" gives
            // label and a=b.
            if (line[i] == '=' && !quoted && equalsAt == std::string::npos)
                equalsAt = word.size();
            // Quotation marks are dropped and may open inside a word. They keep spaces, equals
            // signs and slashes as plain text.
            if (line[i] == '"')
                quoted = !quoted;
            else
                word += line[i];
        }
        if (quoted)
            statement.Fail("a quotation is not closed");
        AddWord(statement, word, equalsAt);
    }
}

} // namespace

const std::string& Statement::Argument(size_t index) const {
    if (index >= arguments.size())
        Fail(fmt::format("'{}' needs at least {} arguments", keyword, index + 1));
    return arguments[index];
}

std::optional<std::string> Statement::Option(std::string_view name) const {
    // When an option is given twice, the first one counts.
    for (const auto& [key, value] : options)
        if (key == name)
            return value;
    return {};
}

float Statement::Number(std::string_view name, float fallback) const {
    const auto text = Option(name);
    return text ? ToNumber(*text) : fallback;
}

float Statement::ToNumber(std::string_view text) const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so 1x fails as surely as an empty text does.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(fmt::format("'{}' is not a number", text));
    return value;
}

// Tabs and braces mark where words and children begin and end. The place is left out, so moving a
// statement to another line does not change its text.
std::string Statement::Text() const {
    std::string text = keyword;
    for (const std::string& argument : arguments)
        text += '\t' + argument;
    for (const auto& [key, value] : options)
        text += '\t' + key + '=' + value;
    text += '{';
    for (const Statement& child : children)
        text += child.Text();
    return text + '}';
}

void Statement::Fail(const std::string& reason) const {
    throw std::runtime_error(place + ": " + reason);
}

std::vector<Statement> ParseStatements(std::string_view text, const std::string& fileName) {
    Statement root;
    // The chain of statements that may still take children, each with its indentation. The root's
    // -1 is below any real indentation, so it is never popped and the chain is never empty.
    std::vector<std::pair<int, Statement*>> open{{-1, &root}};
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        Statement statement{fmt::format("{}:{}", fileName, ++lineNumber)};
        ParseLine(statement, line);
        if (statement.keyword.empty())
            continue;
        const int indent = int(line.find_first_not_of(' '));
        // Statements indented as far or further can take no more children. After indentations 0,
        // 4, 8, a line at 4 pops the last two and becomes a child of the first.
        while (open.back().first >= indent)
            open.pop_back();
        // Growing a list of children may move its elements, but pointers to the earlier siblings
        // have just been popped, so those left in the chain stay valid.
        open.emplace_back(indent, &open.back().second->children.emplace_back(std::move(statement)));
    }
    return std::move(root.children);
}

std::vector<Statement> ReadStatements(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<Statement> statements;
    for (const auto& file : FindFiles(folder, extension))
        std::ranges::move(ParseStatements(base::ReadFile(file), file.string()), std::back_inserter(statements));
    return statements;
}

// The extension is compared with its leading dot.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directories are walked in no particular order; sorting makes the result the same on every
    // run.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Going on while start equals the size keeps a last empty piece: "a,b," gives a, b and an
    // empty text, and an empty text gives one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace bake
