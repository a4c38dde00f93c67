// The ui's work on a frame without drawing: laying out a bag screen of 300 cells in a scrolling
// grid, and finding what a touch lands on, as every finger down and up does.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int CELLS = 300;

// The clock and the random source are declared before the world because its initialiser uses them;
// being destroyed in reverse order, they also outlive it.
struct BagScreen {
    ManualClock clock{0};
    Random random{1};
    World world{{.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}};

    BagScreen() {
        world.LoadBootScene("Boot");
        Canvas& canvas = CreateCanvas(world.bootScene(), "Bag");
        UiRect& view = CreateElement(canvas.gameObject(), "View");
        view.Stretch(30.0f, 300.0f, 30.0f, 300.0f);
        view.gameObject().AddBehaviour<UiImage>();
        view.gameObject().AddBehaviour<RectMask>();
        auto& list = view.gameObject().AddBehaviour<ScrollView>();
        UiRect& content = CreateElement(view.gameObject(), "Content");
        content.anchorMax = {1.0f, 0.0f};
        auto& grid = content.gameObject().AddBehaviour<GridLayout>();
        grid.cellSize = {180.0f, 180.0f};
        grid.cellSpacing = {16.0f, 16.0f};
        grid.fitContent = true;
        // A cell is three elements, itself, an icon and a count, so the grid's content holds 900
        // of them.
        for (int i = 0; i < CELLS; ++i) {
            UiRect& cell = CreateElement(content.gameObject(), "Cell");
            cell.gameObject().AddBehaviour<UiImage>();
            cell.gameObject().AddBehaviour<Button>();
            UiRect& icon = CreateElement(cell.gameObject(), "Icon");
            icon.Stretch(30.0f, 24.0f, 30.0f, 36.0f);
            icon.gameObject().AddBehaviour<UiImage>();
            CreateElement(cell.gameObject(), "Count").gameObject().AddBehaviour<Label>("x1", 36.0f);
        }
        list.content = &content;
        // One frame is run here, outside the timing, so the benchmarks start from a screen that
        // has already been through a frame.
        world.RunFrame(1.0f / 60.0f);
    }
};

void UiLayoutOfABagOf300Cells(benchmark::State& state) {
    BagScreen screen;
    Ui& ui = Ui::Of(screen.world);
    // Nothing changes between the calls, so this is the cost of laying out an unchanged screen
    // again.
    for (auto _ : state) ui.LayOut();
    // Counts cells and not elements, so the reported rate is in cells per second.
    state.SetItemsProcessed(state.iterations() * CELLS);
}
BENCHMARK(UiLayoutOfABagOf300Cells);

void UiRaycastOverABagOf300Cells(benchmark::State& state) {
    BagScreen screen;
    Ui& ui = Ui::Of(screen.world);
    float y = 500.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.Raycast({270.0f, y}));
        // The touch moves down the values 500, 501 and so on to 701, since 700 is not yet above
        // the limit, and then starts again at 500. That makes 202 different points, so the result
        // does not hang on a single one.
        y = y > 700.0f ? 500.0f : y + 1.0f;
    }
}
BENCHMARK(UiRaycastOverABagOf300Cells);

}  // namespace
