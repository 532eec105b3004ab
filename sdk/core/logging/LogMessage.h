#pragma once

#include "base/text/Format.h"
#include "sdk/core/Vocabulary.h"

#include <source_location>

namespace Halvern {

/// A text, an error or a function that builds the text, along with the place that logs it.
class LogMessage {
public:
    using Place = std::source_location;

    // The constraint keeps a LogMessage, which is no text, to the copy and move constructors.
    template <std::convertible_to<NullableText> Text>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    LogMessage(Text&& text, Place place = Place::current()) : place(place), text(std::forward<Text>(text)) {}
    LogMessage(std::string_view text, Place place = Place::current()) : place(place), text(text) {}
    LogMessage(const std::exception_ptr& error, Place place = Place::current())
        : place(place), text(base::MessageOf(error)) {}
    /// The function runs once for each output that accepts the line.
    template <std::invocable Builder>
    LogMessage(Builder builder, Place place = Place::current()) : place(place), builder(std::move(builder)) {}

    NullableText Text() const { return builder ? builder() : text; }

    Place place;

private:
    NullableText text;
    std::function<std::string()> builder;
};

/// A format with places {0}, {1}, ..., along with the place that logs it.
class MessageFormat {
public:
    template <std::convertible_to<std::string_view> Text>
    MessageFormat(const Text& format, LogMessage::Place place = LogMessage::Place::current())
        : format(format), place(place) {}

    /// Refers to the arguments, so it must not outlast them.
    template <class... Args>
    LogMessage With(const Args&... arguments) const {
        return {[&] { return Fill({Argument(arguments)...}); }, place};
    }

private:
    static base::FormatArgument Argument(base::FormatArgument value) { return value; }
    static base::FormatArgument Argument(const std::same_as<NullableText> auto& text) { return text.value_or(""); }
    static base::FormatArgument Argument(const std::same_as<std::exception_ptr> auto& error) {
        return base::MessageOf(error);
    }

    std::string Fill(const std::vector<base::FormatArgument>& arguments) const;

    std::string_view format;
    LogMessage::Place place;
};

} // namespace Halvern
