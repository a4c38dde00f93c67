/*
 * Runs trails and particle bursts frame by frame and judges them by the pixels read back from the
 * screen or by their counts of points and particles. The frame length is fixed, so ages and
 * distances can be worked out from the number of frames. The last test builds its own world
 * without resources, to show that particles move and expire with nothing to draw them.
 */
#include "RenderFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine::testing {
namespace {

constexpr Color YELLOW{1.0f, 0.9f, 0.1f, 1.0f};

class EffectTest : public RenderTest {
protected:
    // Counts pixels with strong red in a square around the centre, its far edges excluded. The
    // bounds are clipped to the image, so a square partly outside counts what is visible and one
    // wholly outside gives zero.
    static int BrightPixels(const Image& image, glm::ivec2 centre, int radius) {
        int count = 0;
        for (int y = std::max(0, centre.y - radius); y < std::min(image.height, centre.y + radius); ++y) {
            for (int x = std::max(0, centre.x - radius); x < std::min(image.width, centre.x + radius); ++x) {
                if (image.Pixel(x, y).r > 0.5f) ++count;
            }
        }
        return count;
    }
};

TEST_F(EffectTest, TrailFollowsBehindAMovingObjectAndClears) {
    Camera& camera = TopCamera(8.0f);  // 4.5 units either side
    GameObject& object = Root("weapon");
    TrailRenderer& trail = object.AddBehaviour<TrailRenderer>();
    trail.time = 1.0f;
    // Equal widths and colours at both ends keep the strip uniform, so one colour can be expected
    // along it. It reaches 0.2 either side of the path, which leaves the probe at 0.5 clear of it.
    trail.startWidth = trail.endWidth = 0.4f;
    trail.startColor = trail.endColor = YELLOW;
    // Twenty-six frames last about 0.43 seconds, less than the trail's one second, so the point at
    // -1 has not expired when the picture is read.
    for (int frame = 0; frame <= 25; ++frame) {  // from -3 to 2
        object.transform().localPosition({-3.0f + frame * 0.2f, 0.0f, 0.0f});
        world.RunFrame(FRAME);
    }
    const Image image = graphics.ReadScreen();
    Save(image, "trail.png");
    EXPECT_THAT(At(image, camera, {-1.0f, 0.0f, 0.0f}), NearColor(YELLOW));      // behind
    EXPECT_THAT(At(image, camera, {-1.0f, 0.5f, 0.0f}), NearColor(BACKGROUND));  // beside it
    EXPECT_THAT(At(image, camera, {3.0f, 0.0f, 0.0f}), NearColor(BACKGROUND));   // ahead

    // The object now rests at 2, so nothing lays a new strip over -1 after the clear.
    trail.Clear();
    EXPECT_THAT(At(Draw(), camera, {-1.0f, 0.0f, 0.0f}), NearColor(BACKGROUND));
}

TEST_F(EffectTest, TrailLetsItsOldestPointsGo) {
    GameObject& object = Root("bullet");
    TrailRenderer& trail = object.AddBehaviour<TrailRenderer>();
    trail.time = 0.25f;
    // Sixty frames are one second, four times the trail's life, so the count has settled with old
    // points leaving as new ones come.
    for (int frame = 0; frame < 60; ++frame) {
        object.transform().localPosition({frame * 0.1f, 0.0f, 0.0f});
        world.RunFrame(FRAME);
    }
    // A quarter of a second is fifteen frames; each frame moved far enough to keep a point.
    EXPECT_GE(trail.pointCount(), 14u);
    EXPECT_LE(trail.pointCount(), 16u);
}

TEST_F(EffectTest, BurstFliesOutFadesAndEnds) {
    Camera& camera = TopCamera();
    ParticleSettings settings;
    settings.burst = 60;
    settings.duration = 0.1f;
    settings.lifetimeMin = 0.4f;
    settings.lifetimeMax = 0.5f;
    settings.speedMin = 2.0f;
    settings.speedMax = 3.0f;
    settings.sizeMin = settings.sizeMax = 0.3f;
    settings.startColor = Color(1.0f, 0.5f, 0.1f, 1.0f);
    settings.endColor = Color(1.0f, 0.5f, 0.1f, 1.0f);
    settings.direction = {0.0f, 0.0f, -1.0f};
    settings.spreadDegrees = 180.0f;
    GameObject& object = Root("hit");
    ParticleSystem& burst = object.AddBehaviour<ParticleSystem>(settings);
    burst.material = &graphics.additiveMaterial();
    // The burst is released when the behaviour is added, before any frame has run.
    EXPECT_EQ(burst.particleCount(), 60u);

    // Twelve frames are 0.2 seconds: less than the shortest life of 0.4, and enough for the
    // fastest particle to cover 0.6 units.
    Frames(12);
    const Image flying = graphics.ReadScreen();
    Save(flying, "burst.png");
    const glm::ivec2 centre(camera.WorldToScreen({0, 0, 0}, SCREEN));
    const int near = BrightPixels(flying, centre, 48 * 2);
    EXPECT_GT(near, 200);
    EXPECT_EQ(BrightPixels(flying, centre + glm::ivec2(0, 48 * 4), 30), 0);  // nothing flies that far yet

    // Forty-two frames in all make 0.7 seconds, beyond the 0.1 of emission plus the longest life
    // of 0.5.
    Frames(30);  // past every lifetime
    EXPECT_FALSE(burst.isAlive());
    EXPECT_EQ(BrightPixels(graphics.ReadScreen(), centre, 48 * 3), 0);
}

TEST(HeadlessParticles, ParticlesMoveAndEndWithNoGraphics) {
    ManualClock clock{0};
    Random random{1};
    World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    world.LoadBootScene("Boot");
    ParticleSettings settings;
    settings.burst = 10;
    settings.duration = 0.1f;
    settings.lifetimeMin = settings.lifetimeMax = 0.5f;
    ParticleSystem& burst = world.bootScene().CreateRoot("hit").AddBehaviour<ParticleSystem>(settings);
    // A third of a second, inside the life of 0.5, so all ten must remain; twenty more frames pass
    // 0.6 and end the system.
    for (int i = 0; i < 20; ++i) world.RunFrame(FRAME);
    EXPECT_EQ(burst.particleCount(), 10u);
    for (int i = 0; i < 20; ++i) world.RunFrame(FRAME);
    EXPECT_FALSE(burst.isAlive());
    // Compares the next value with that of a fresh generator of the same seed. A single draw taken
    // from the world's generator by the particles would shift the sequence and break the match.
    EXPECT_EQ(random.NextBits(), Random{1}.NextBits());  // the game's own sequence untouched
}

}  // namespace
}  // namespace engine::testing
