/*
 * Turns a line of script into calls on the Driver. RunCommand takes the first word as the name,
 * looks it up in the Commands table and hands the rest, as Words, to that entry's function. The
 * functions take their arguments from the front of Words in the order they are written, and a
 * missing or malformed one throws. CommandHelp builds its text from the same table, so a new entry
 * is documented as soon as it runs.
 */
#include "tools/drive/Commands.h"

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/text/Numbers.h"
#include "base/text/Text.h"
#include "engine/storage/Folders.h"

#include <filesystem>
#include <set>

namespace drive {

namespace {

/// What is left of a line.
class Words {
public:
    explicit Words(std::string_view line) : rest(base::Trim(line)) {}

    bool IsEmpty() const { return rest.empty(); }
    // Without a space find gives npos, and Take then hands over the whole rest.
    std::string Next() { return Take(rest.find(' ')); }
    std::string All() { return Take(rest.npos); }
    float Number() {
        const std::string word = Next();
        if (const auto number = base::ParseFloat(word))
            return *number;
        throw base::ArgumentError(fmt::format("\"{}\" is not a number.", word));
    }
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
    // call could be read in either order.
    Vec2 Point() { return {Number(), Number()}; }
    bool Choice(std::string_view yes, std::string_view no) {
        const std::string word = Next();
        if (word != yes && word != no)
            throw base::ArgumentError(fmt::format("Expected {} or {}.", yes, no));
        return word == yes;
    }
    const engine::SceneObject& Object() {
        // Takes the rest of the line, as names may hold spaces, so an object has to be the last
        // argument. Of several matches the first in scene order counts.
        const std::string path = All();
        const auto found = Driver::FindAll(path);
        if (found.empty())
            throw base::ArgumentError(fmt::format("There is no active object \"{}\".", path));
        return *found[0];
    }

private:
    std::string Take(std::size_t length) {
        if (IsEmpty())
            throw base::ArgumentError("An argument is missing.");
        const std::string word = rest.substr(0, length);
        // Cuts by the word's own size, because length may be npos. Trimming again drops further
        // spaces, so IsEmpty holds exactly when no word is left.
        rest = base::Trim(rest.substr(word.size()));
        return word;
    }

    std::string rest;
};

void PrintSave(Driver&, Words&) {
    // A set prints in a steady order, which directory_iterator does not promise, and keeps a path
    // that turns up twice only once.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Folders::Files())) {
        if (entry.is_regular_file())
            files.insert(entry.path());
    }
    if (const std::string preferences = engine::Folders::Data() + "/preferences.json"; base::FileExists(preferences))
        files.insert(preferences);
    for (const std::string& file : files) {
        const std::string content = base::ReadFile(file);
        // A zero byte marks a file as binary, and then only its size is printed.
        const bool isText = content.find('\0') == content.npos;
        fmt::print("== {}\n{}\n", file, isText ? content : fmt::format("({} bytes)", content.size()));
    }
}

void PrintWidgets(Driver&, Words&) {
    for (const std::string& line : Driver::ListWidgets())
        fmt::print("{}\n", line);
}

void PrintPlace(Driver&, Words& words) {
    const Vec3 place = words.Object().Position();
    fmt::print("{:.2f} {:.2f} {:.2f}\n", place.x, place.y, place.z);
}

void Touch(Driver& driver, Words& words) {
    const Vec2 point = words.Point();
    driver.TapAt(point, words.NumberOr(0));
}

void Drag(Driver& driver, Words& words) {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    driver.Drag(from, to, words.NumberOr(0.25f));
}

// Press and Move take the same arguments, so one template serves both. Without a number it is
// finger 0.
template <void (Driver::*Act)(Vec2, int)>
void PlaceFinger(Driver& driver, Words& words) {
    const Vec2 point = words.Point();
    (driver.*Act)(point, int(words.NumberOr(0)));
}

void Key(Driver& driver, Words& words) {
    const std::string key = words.Next();
    driver.SetKey(key, words.Choice("down", "up"));
}

void Type(Driver& driver, Words& words) {
    // A script line cannot hold a real line break, so these are written as two characters each:
    // ab\bc\n types a and b, rubs out the b, types c and enters.
    driver.Type(base::ReplaceAll(base::ReplaceAll(words.All(), "\\n", "\n"), "\\b", "\b"));
}

struct Command {
    std::string_view usage;
    std::string_view meaning;
    void (*run)(Driver&, Words&);
};

// The first word of a usage is also the name that RunCommand compares. It has to be unique, as the
// first match wins.
constexpr Command Commands[] = {
    {"step [FRAMES]", "run frames, sixty to a second", [](Driver& d, Words& w) { d.Step(int(w.NumberOr(1))); }},
    {"wait SECONDS", "run for that long", [](Driver& d, Words& w) { d.StepSeconds(w.Number()); }},
    {"tap PATH", "tap a widget: close, Shop/close, row#2/buy", [](Driver& d, Words& w) { d.Tap(w.All()); }},
    {"type TEXT", "type into the tapped field; \\b rubs out, \\n enters", Type},
    {"touch X Y [SECONDS]", "tap or hold a point, in pixels from the bottom left", Touch},
    {"drag X Y X Y [SECONDS]", "drag a finger", Drag},
    {"press X Y [FINGER]", "put a finger down", PlaceFinger<&Driver::Press>},
    {"move X Y [FINGER]", "move it", PlaceFinger<&Driver::Move>},
    {"release [FINGER]", "lift it", [](Driver& d, Words& w) { d.Release(int(w.NumberOr(0))); }},
    {"key NAME down|up", "w, a, s, d, escape, ...", Key},
    {"walk PATH", "walk to an object", [](Driver& d, Words& w) { d.WalkTo(w.Object()); }},
    {"aim PATH", "turn the view to an object", [](Driver& d, Words& w) { d.AimAt(w.Object()); }},
    {"focus off|on", "leave the game or come back", [](Driver& d, Words& w) { d.SetFocus(w.Choice("on", "off")); }},
    {"calendar HOURS", "move the date, forwards or back",
     [](Driver& d, Words& w) { d.Clock().MoveCalendar(base::TimeSpan::FromHours(w.Number()).ticks); }},
    {"restart", "quit and start again", [](Driver& d, Words&) { d.Restart(); }},
    {"widgets", "list what is on the screen, with places and texts", PrintWidgets},
    {"where PATH", "print an object's position", PrintPlace},
    {"save", "print what is saved on disk", PrintSave},
    {"screenshot FILE", "write a PNG", [](Driver& d, Words& w) { d.Screenshot(w.All()); }},
};

} // namespace

void RunCommand(Driver& driver, const std::string& line) {
    Words words(line);
    // An empty line takes the same way out as a comment, since Next would throw on it.
    const std::string name = words.IsEmpty() ? "#" : words.Next();
    if (name.starts_with('#'))
        return;
    for (const Command& command : Commands) {
        if (command.usage.substr(0, command.usage.find(' ')) == name)
            return command.run(driver, words);
    }
    throw base::ArgumentError(fmt::format("There is no command \"{}\"; --help lists them.", name));
}

std::string CommandHelp() {
    std::string help = "Commands, one to a line on standard input:\n";
    for (const Command& command : Commands)
        help += fmt::format("  {:<28}{}\n", command.usage, command.meaning);
    return help;
}

} // namespace drive
