/*
 * Draws models and icons into pages of 6 by 5 cells and saves them as PNG files. Model pages go
 * through the engine: a page of posed objects is built in the boot scene, one frame is run, the
 * screen is read back and the labels are written onto that picture. Icon pages skip the scene and
 * are composed on the CPU from decoded SVGs. Both use the same cell grid, labels and saving, and
 * the paths that were saved are gathered for the caller.
 */
#include "sheets/Sheets.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/motion/Clip.h"
#include "engine/platform/SdlImages.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteIndex.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "sheets/Labels.h"

#include <fmt/format.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sheets {
namespace {

constexpr glm::ivec2 PAGE{1200, 1000};  // pixels
constexpr int COLUMNS = 6, ROWS = 5;
// 1200 / 6 = 200 pixels, and 5 rows of 200 fill the page height of 1000. Changing the page or the
// grid must keep both divisions exact.
constexpr int CELL = PAGE.x / COLUMNS;  // pixels; the rows are as tall
constexpr float CELL_WORLD = 3.2f;      // world units a cell is across
constexpr float TILT = 40.0f;           // the room camera's tilt, degrees from straight down
constexpr float CAMERA_DISTANCE = 30.0f;
constexpr float FACING = 200.0f;  // a heading that shows a model's front and its right side
constexpr int POSES_PER_CLIP = 3;
constexpr engine::Color BACKGROUND{0.30f, 0.32f, 0.36f, 1.0f};
constexpr engine::Color GRID{0.24f, 0.26f, 0.30f, 1.0f};
constexpr engine::Color INK{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int LABEL_PIXELS = 15;
constexpr int ICON_SCALE = 2;  // icons at twice their canvas size
constexpr const char* FONT = "Fonts/Comfortaa-Bold.ttf";

/// One cell of a model page: a model, posed by a clip at a time (or at rest), with its label.
struct Pose {
    std::string model;
    // Not owned: the clip must stay alive until DrawPoses has applied it. Null leaves the model as
    // it was built.
    const engine::Clip* clip = nullptr;
    float time = 0.0f;
    std::string label;
};

// The extension includes its dot. A folder that can't be opened gives an empty list, and sorting
// makes the page order independent of the directory's order.
std::vector<std::string> Stems(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// The times a clip is shown at: through a loop, or towards and at the end of a one-shot clip.
std::vector<float> PoseTimes(const engine::Clip& clip) {
    std::vector<float> times;
    for (int i = 0; i < POSES_PER_CLIP; ++i) {
        // A loop's end would repeat its start, so it is left out: a 1.5 s loop is shown at 0, 0.5
        // and 1.0 s. A one-shot clip of that length is shown at 0.5, 1.0 and 1.5 s, so its final
        // pose appears.
        const float share =
            clip.loop ? static_cast<float>(i) / POSES_PER_CLIP : static_cast<float>(i + 1) / POSES_PER_CLIP;
        times.push_back(share * clip.length);
    }
    return times;
}

class Painter final {
public:
    explicit Painter(const Options& options)
        : _resources(options.resources),
          _window(engine::WindowOptions{.title = "sheets", .size = PAGE, .resizable = false}),
          _graphics(_window.drawableSize()),
          _world({.clock = _clock, .random = _random, .resources = &_resources, .dataFolder = {}}),
          _labels(Labels::Open(options.resources / FONT, LABEL_PIXELS)),
          _out(options.out) {
        // The boot scene has to be loaded before the camera, and later the pages, can be created
        // in it.
        _world.LoadBootScene("Sheets");
        _world.Module<engine::RenderWorld>().Attach(&_graphics);
        engine::GameObject& rig = _world.bootScene().CreateRoot("Camera");
        // 5 × 3.2 / 2 = 8 world units. As the orthographic half height, it makes the page 16 units
        // tall, so a 200-pixel cell spans 3.2 units.
        const float halfHeight = ROWS * CELL_WORLD * 0.5f;
        // Moving back along y by distance × tan(tilt) keeps the tilted view centred on the world
        // origin, from which CellCentre measures. At 40 degrees and a distance of 30, that is
        // about 25.2 units.
        rig.transform().localPosition(
            {0.0f, -CAMERA_DISTANCE * std::tan(glm::radians(TILT)), -CAMERA_DISTANCE});
        rig.transform().localEulerAngles({-TILT, 0.0f, 0.0f});
        _camera = &rig.AddBehaviour<engine::Camera>();
        _camera->orthographicSize = halfHeight;
        _camera->background = BACKGROUND;
        std::filesystem::create_directories(_out);
    }
    // Detaches the graphics while both it and the world still exist, before the members are
    // destroyed.
    ~Painter() { _world.Module<engine::RenderWorld>().Attach(nullptr); }

    /// Every model at rest, then one page set per model with its clips' poses.
    void Models() {
        std::vector<Pose> rest;
        engine::ModelLibrary& models = engine::ModelLibrary::Of(_world);
        const std::vector<std::string> names = Stems(_resources.root() / "Models", ".json");
        for (const std::string& name : names) {
            if (!models.Find(name)) continue;
            // A model without an idle clip gets a null here and is shown as built.
            const engine::Clip* idle = models.Clips(name).Find("idle");
            rest.push_back({name, idle, 0.0f, name});
        }
        DrawPoses(rest, "models");
        for (const std::string& name : names) {
            if (!models.Find(name)) continue;
            // The first cell is the model with no clip applied, so a model without clips still
            // gets a page.
            std::vector<Pose> poses{{name, nullptr, 0.0f, "rest"}};
            for (const engine::Clip& clip : models.Clips(name).clips)
                for (float time : PoseTimes(clip))
                    poses.push_back({name, &clip, time, fmt::format("{} {:.2f}s", clip.name, time)});
            DrawPoses(poses, "model-" + name);
        }
    }

    /// Every sprite of the index, at twice its canvas size, with its name.
    void Icons() {
        std::string error;
        std::optional<std::string> text = _resources.Read("Sprites/sprites.json", &error);
        std::optional<std::vector<engine::SpriteEntry>> index =
            text ? engine::ReadSpriteIndex(*text, &error) : std::nullopt;
        // The error comes from whichever step failed, reading or parsing. Model pages already
        // saved are kept.
        if (!index) {
            engine::Log::Error("No sprite index: {}", error);
            return;
        }
        engine::SdlImageDecoder decoder;
        const int perPage = COLUMNS * ROWS;
        // With 65 sprites, the pages start at sprites 0, 30 and 60.
        for (std::size_t first = 0, page = 1; first < index->size(); first += perPage, ++page) {
            engine::Image image = Blank();
            for (std::size_t i = first; i < std::min(index->size(), first + perPage); ++i) {
                const engine::SpriteEntry& sprite = (*index)[i];
                const int cell = static_cast<int>(i - first);
                // The cell's top left pixel, with y running down: cell 8 starts at (400, 200).
                const glm::ivec2 origin{(cell % COLUMNS) * CELL, (cell / COLUMNS) * CELL};
                std::optional<std::string> svg = _resources.Read("Sprites/" + sprite.file);
                const glm::ivec2 size = FitInCell(sprite.size * ICON_SCALE);
                std::optional<engine::Image> icon =
                    svg ? decoder.DecodeSvg(*svg, size.x, size.y) : std::nullopt;
                // The cell stays blank, without even a label, and later sprites keep their places.
                if (!icon) {
                    engine::Log::Warning("The sprite '{}' can't be drawn", sprite.name);
                    continue;
                }
                // Centred across the cell, and vertically in the space above the 30-pixel label
                // strip: a 128 by 128 icon sits 36 pixels in and 21 down.
                Paste(image, *icon,
                      origin +
                          glm::ivec2((CELL - icon->width) / 2, (CELL - LABEL_PIXELS * 2 - icon->height) / 2));
                Label(image, sprite.name, origin);
            }
            Save(image, fmt::format("icons-{}.png", page));
        }
    }

    std::vector<std::filesystem::path> written;

private:
    void DrawPoses(const std::vector<Pose>& poses, const std::string& name) {
        engine::ModelLibrary& models = engine::ModelLibrary::Of(_world);
        const int perPage = COLUMNS * ROWS;
        // Rounds up, so 31 poses take two pages, and an empty list takes none and writes no file.
        const std::size_t pages = (poses.size() + perPage - 1) / perPage;
        for (std::size_t page = 0; page < pages; ++page) {
            // One parent for the whole page, so that destroying it takes every model along.
            engine::GameObject& sheet = _world.bootScene().CreateRoot("Page");
            // Kept aside because the text is written onto the finished picture, not drawn in the
            // scene.
            std::vector<std::pair<glm::ivec2, std::string>> labels;
            for (std::size_t i = page * perPage; i < std::min(poses.size(), (page + 1) * perPage); ++i) {
                const Pose& pose = poses[i];
                const int cell = static_cast<int>(i - page * perPage);
                engine::GameObject& root = sheet.CreateChild(pose.model);
                root.transform().localPosition(CellCentre(cell));
                root.transform().localRotationZ(FACING);
                // Build comes before the clip, which is bound to the root that Build has filled.
                models.Build(pose.model, root);
                if (pose.clip) engine::ClipBinding(*pose.clip, root).Apply(pose.time);
                labels.emplace_back(glm::ivec2((cell % COLUMNS) * CELL, (cell / COLUMNS) * CELL), pose.label);
            }
            // A frame has to run before the screen is read. Its zero length moves no time on, so
            // the poses stay at the times their labels give.
            _world.RunFrame(0.0f);
            engine::Image image = _graphics.ReadScreen();
            for (const auto& [origin, text] : labels) Label(image, text, origin);
            Save(image, pages == 1 ? name + ".png" : fmt::format("{}-{}.png", name, page + 1));
            sheet.Destroy();
            // Another zero-length frame follows the removal, before the next page is built in the
            // same scene.
            _world.RunFrame(0.0f);
        }
    }

    /// The floor point that the camera shows in the middle of the cell, a little above its label.
    glm::vec3 CellCentre(int cell) const {
        const float column = static_cast<float>(cell % COLUMNS) - (COLUMNS - 1) * 0.5f;
        const int rowIndex = cell / COLUMNS;
        const float row = static_cast<float>(rowIndex) - (ROWS - 1) * 0.5f;
        // A floor step of d along y moves d × cos(tilt) on the screen; models stand up from
        // their floor point, so it sits low in the cell.
        constexpr float STANDING = 0.12f;  // of a cell, below its middle
        // Cell 0 gives x = -2.5 × 3.2 = -8 and a screen height of (2 - 0.12) × 3.2 = 6.016, which
        // the division by cos(40°) stretches to about 7.85 on the floor.
        return {column * CELL_WORLD, (-row - STANDING) * CELL_WORLD / std::cos(glm::radians(TILT)), 0.0f};
    }

    // Shrinks, never enlarges, to a longest side of 200 - 45 = 155 pixels, keeping the
    // proportions: 310 by 200 becomes 155 by 100. Each side stays at least 1 pixel, even for a
    // very thin sprite.
    static glm::ivec2 FitInCell(glm::ivec2 size) {
        const int room = CELL - LABEL_PIXELS * 3;
        const float scale =
            std::min(1.0f, static_cast<float>(room) / static_cast<float>(std::max(size.x, size.y)));
        return glm::max(glm::ivec2(1), glm::ivec2(glm::vec2(size) * scale));
    }

    static engine::Image Blank() {
        engine::Image image(PAGE.x, PAGE.y);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.SetPixel(x, y, (x / CELL + y / CELL) % 2 ? GRID : BACKGROUND);
        return image;
    }

    // Mixes by the icon's own alpha and leaves the page opaque. Pixels that fall outside the page
    // are dropped.
    static void Paste(engine::Image& image, const engine::Image& icon, glm::ivec2 at) {
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const int px = at.x + x, py = at.y + y;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                const engine::Color over = icon.Pixel(x, y), under = image.Pixel(px, py);
                image.SetPixel(px, py,
                               engine::Color(glm::mix(glm::vec3(under), glm::vec3(over), over.a), 1.0f));
            }
    }

    void Label(engine::Image& image, const std::string& text, glm::ivec2 cellOrigin) const {
        // Without the font there are no labels, but the pages are still drawn and saved. In cell 0
        // the text is centred on x 100 with its top at y 170.
        if (_labels)
            _labels->Write(image, text, cellOrigin.x + CELL / 2, cellOrigin.y + CELL - LABEL_PIXELS * 2, INK);
    }

    void Save(const engine::Image& image, const std::string& file) {
        std::string error;
        const std::filesystem::path path = _out / file;
        // Only pages that were really saved are listed; a failure is logged and the remaining
        // pages go on.
        if (engine::SavePng(image, path, &error))
            written.push_back(path);
        else
            engine::Log::Error("Can't write {}: {}", path.string(), error);
    }

    // Members are built in this order and destroyed in reverse: the world takes the clock, the
    // random source and the resources, so it has to follow them, and the graphics follows the
    // window whose size it reads.
    engine::Resources _resources;
    engine::Window _window;
    engine::Graphics _graphics;
    engine::ManualClock _clock{0};
    engine::Random _random{1};
    engine::World _world;
    std::unique_ptr<Labels> _labels;
    std::filesystem::path _out;
    engine::Camera* _camera = nullptr;
};

}  // namespace

std::vector<std::filesystem::path> DrawSheets(const Options& options) {
    Painter painter(options);
    // Models come first, so their pages lead the returned list.
    painter.Models();
    painter.Icons();
    return painter.written;
}

}  // namespace sheets
