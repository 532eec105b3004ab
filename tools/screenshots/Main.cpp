/*
 * Runs the screenshot tours, all of them or the one named on the command line, and reports failure
 * if any tour failed.
 */
#include "base/Files.h"
#include "tools/screenshots/Tour.h"

namespace {

struct Series {
    std::string_view name;
    int width;
    int height;
    const char* language;
    void (game::Tour::*visit)();
};

// The names are also the command line's choices and part of the file names, so the usage text must
// list the same ones.
constexpr Series AllSeries[] = {
    {"world", 1280, 720, "en", &game::Tour::VisitWorld},
    {"screens", 1280, 720, "en", &game::Tour::VisitScreens},
    {"arabic", 1280, 720, "ar", &game::Tour::VisitScreens},
    // The signs, posters and packaging carry words too.
    {"arabic-world", 1280, 720, "ar", &game::Tour::VisitWorld},
    {"20x9", 1600, 720, "en", &game::Tour::VisitScreens},
    {"4x3", 1024, 768, "en", &game::Tour::VisitScreens},
    {"tester", 1280, 720, "en", &game::Tour::VisitTesterGUI},
};

} // namespace

int main(int count, char** arguments) {
    // Empty means every series.
    const std::string_view only = count == 3 ? arguments[2] : "";
    if (count < 2 || count > 3 || (count == 3 && !std::ranges::count(AllSeries, only, &Series::name))) {
        fmt::print(stderr, "Usage: screenshots FOLDER [world|screens|arabic|arabic-world|20x9|4x3|tester]\n");
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    for (const Series& series : AllSeries) {
        if (!only.empty() && series.name != only)
            continue;
        // Caught per series, so one failure does not stop the rest. The tour is destroyed within
        // the block, which matters because tours of one process share a data folder.
        try {
            base::CreateFolder(arguments[1]);
            // The folder "shots" and the series "4x3" give the prefix "shots/4x3-".
            game::Tour tour(fmt::format("{}/{}-", arguments[1], series.name), series.width, series.height,
                            series.language);
            (tour.*series.visit)();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", series.name, error.what());
            status = EXIT_FAILURE;
        }
    }
    return status;
}
