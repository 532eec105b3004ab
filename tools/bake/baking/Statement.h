#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// One line of a source file with the lines indented under it: `keyword argument "quoted argument" option=value`.
struct Statement {
    std::string place; ///< File and line, for messages.
    std::string keyword;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Statement> children;

    /// Fails when there is no such argument.
    const std::string& Argument(size_t index) const;
    std::optional<std::string> Option(std::string_view name) const;
    /// An option that is a plain number.
    float Number(std::string_view name, float fallback) const;
    float ToNumber(std::string_view text) const;
    /// The statement and its children without layout or comments: equal texts bake to equal files.
    std::string Text() const;

    [[noreturn]] void Fail(const std::string& reason) const;
};

/// `//` starts a comment.
std::vector<Statement> ParseStatements(std::string_view text, const std::string& fileName);
/// The statements of every file with the extension in and below the folder, in path order.
std::vector<Statement> ReadStatements(const std::filesystem::path& folder, std::string_view extension);

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace bake
