/*
 * Makes one recipe for each pair of an `animation` statement and an app from the JSON list. The
 * list is read and the kind of each animation checked while the recipes are being made; painting
 * waits until a recipe's function is called. That function has PaintFrames paint all the frames,
 * each with a scope that holds the app's values, and hands them to WriteGif or WriteMp4.
 */
#include "tools/bake/baking/promo/PromoRecipes.h"

#include "base/Json.h"
#include "engine/video/VideoWriter.h"
#include "tools/bake/baking/pictures/Painter.h"
#include "tools/bake/baking/promo/GifEncoder.h"

#include <QPainter>
#include <fmt/format.h>
#include <fstream>

namespace bake {
namespace {

struct App {
    std::string id, name, colour, pitch;

    // `com.example.jump` gives `jump`. An id without a dot is used whole, as npos + 1 wraps round
    // to 0.
    std::string ShortName() const { return id.substr(id.rfind('.') + 1); }
    std::string Text() const { return id + name + colour + pitch; }
};

std::vector<App> ReadApps(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    std::vector<App> apps;
    // Whatever goes wrong inside, from broken JSON to a missing field, is thrown again with the
    // file's name in front.
    try {
        const base::Json list = base::Json::Parse(text);
        for (const base::Json& entry : list.AsArray()) {
            const auto field = [&entry](const char* name) {
                const base::Json* value = entry.Find(name);
                if (!value || !value->IsText() || value->AsText().empty())
                    throw std::runtime_error(fmt::format("an app has no {}", name));
                return value->AsText();
            };
            apps.push_back({field("id"), field("name"), field("colour"), field("pitch")});
            if (apps.back().colour.size() != 7 || apps.back().colour[0] != '#')
                throw std::runtime_error("the colour of " + apps.back().id + " is not #rrggbb");
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return apps;
}

std::vector<QImage> PaintFrames(const Script& script, const Statement& animation, const App& app) {
    const int frames = int(animation.Number("frames", 1));
    if (frames < 1)
        animation.Fail("an animation needs a picture or more");
    std::vector<QImage> pictures;
    for (int frame = 0; frame < frames; ++frame) {
        // Each frame gets a fresh scope below the script's globals, so these names hide globals of
        // the same name. Define keeps a pointer to the scope it is given, so `names` has to live
        // until Paint returns.
        Scope names(&script.Globals());
        names.Define("app", app.ShortName(), names);
        names.Define("title", app.name, names);
        names.Define("initial", app.name.substr(0, 1), names);
        names.Define("colour", app.colour, names);
        names.Define("pitch", app.pitch, names);
        // Four frames give 0, 0.25, 0.5 and 0.75. At 1 a motion that comes full circle would show
        // its first picture twice in a row.
        names.Define("t", fmt::format("{}", double(frame) / frames), names);
        names.Define("frame", std::to_string(frame), names);
        pictures.push_back(Paint(Command(script, animation, names), "frames fps zoom"));
    }
    return pictures;
}

void WriteGif(const Statement& animation, const std::vector<QImage>& pictures, const std::filesystem::path& file) {
    // A GIF counts its delay in whole hundredths of a second, so the rate is rounded: 10 pictures
    // a second give a delay of 10, and 24 give 4, which is 25 a second.
    const int delay = int(std::lround(100 / animation.Number("fps", 10)));
    std::ofstream(file, std::ios::binary) << GifEncoder::Encode(pictures, delay);
}

void WriteMp4(const Statement& animation, const std::vector<QImage>& pictures, const std::filesystem::path& file) {
    const QImage& first = pictures.front();
    engine::VideoWriter writer(file.string(), first.width(), first.height(), int(animation.Number("fps", 24)));
    for (const QImage& picture : pictures) {
        // A video has no transparency: what the art leaves clear is black.
        QImage opaque(picture.size(), QImage::Format_RGBA8888);
        opaque.fill(Qt::black);
        {
            // The painter ends with this block, before the pixels are read below.
            QPainter painter(&opaque);
            painter.drawImage(0, 0, picture);
        }
        engine::Bitmap bitmap;
        bitmap.width = opaque.width();
        bitmap.height = opaque.height();
        for (int y = 0; y < opaque.height(); ++y)
            bitmap.rgba.insert(bitmap.rgba.end(), opaque.constScanLine(y),
                               opaque.constScanLine(y) + opaque.width() * 4);
        writer.Add(bitmap);
    }
    writer.Finish();
}

} // namespace

std::vector<Recipe> PromoRecipes(const Script& script, const std::filesystem::path& appList) {
    std::vector<Recipe> recipes;
    const std::vector<App> apps = ReadApps(appList);
    for (const Statement* animation : script.All("animation")) {
        const std::string kind = animation->Argument(2);
        if (kind != "gif" && kind != "mp4")
            animation->Fail("an animation becomes a gif or an mp4");
        for (const App& app : apps) {
            const std::string output =
                fmt::format("crosspromo/creatives/{}_{}.{}", app.ShortName(), animation->Argument(0), kind);
            // The app's values are part of the ingredients, so a new pitch changes them just as an
            // edit of the statement does. The function copies the app and the kind but only refers
            // to the script and its statement, which must outlive the recipes.
            recipes.push_back({output, script.Ingredients(*animation) + app.Text(),
                               [&script, animation, app, kind](const std::filesystem::path& file) {
                                   const auto pictures = PaintFrames(script, *animation, app);
                                   if (kind == "gif")
                                       WriteGif(*animation, pictures, file);
                                   else
                                       WriteMp4(*animation, pictures, file);
                               }});
        }
    }
    return recipes;
}

} // namespace bake
