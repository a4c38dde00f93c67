#include "presentation/camera/CameraSystems.h"

#include <gtest/gtest.h>

TEST(CameraSystemsTest, TheRoomsWidthAndAUnitEachSideFillTheScreen) {
    struct Case {
        float roomWidth, screenWidth, screenHeight, size;
    };
    // (W × 0.5 + 1) × (height ÷ width): an 11-cell room on 540 x 960 shows 13 units across.
    for (const Case& c :
         {Case{11, 540, 960, 6.5f * 960.0f / 540.0f}, Case{9, 900, 1200, 5.5f * 1200.0f / 900.0f},
          Case{11, 1080, 2520, 6.5f * 2520.0f / 1080.0f}}) {
        const float size = CameraInitializeSystem::FittingSize(c.roomWidth, c.screenWidth, c.screenHeight);
        EXPECT_FLOAT_EQ(size, c.size);
        // The view is 2 × size high and width/height as wide: the room plus the margins.
        EXPECT_FLOAT_EQ(2.0f * size * c.screenWidth / c.screenHeight, c.roomWidth + 2.0f);
    }
}
