/*
 * Checks the platform layer from its pure parts up to real SDL events. Locale names and the frame
 * schedule are tested with given values, so they need neither a window nor a clock; the pacer is
 * timed against the real one. The fixture supplies a folder, a touch queue and a pause state, and
 * its tests push SDL events that PumpEvents turns into touches, pauses, resizes and a quit
 * request. The remaining tests run without a window, without a sound driver, and through a PNG
 * saved and read back.
 */
#include "engine/core/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Language.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlImages.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

TEST(LanguageTest, LocalesNameTheGamesLanguages) {
    // The country matters for Chinese, where TW and HK select the traditional script and CN the
    // simplified one. The rows "RU" and "hk" hold the lookup to ignoring letter case in either
    // part, and "iw" is the old code for Hebrew. A locale without a match gives "Unknown", not an
    // empty name.
    const struct {
        const char* language;
        const char* country;
        const char* name;
    } cases[] = {
        {"en", "US", "English"},
        {"ru", "RU", "Russian"},
        {"RU", "", "Russian"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "TW", "ChineseTraditional"},
        {"zh", "hk", "ChineseTraditional"},
        {"nb", "NO", "Norwegian"},
        {"sr", "RS", "SerboCroatian"},
        {"iw", "", "Hebrew"},
        {"pt", "BR", "Portuguese"},
        {"C", "", "Unknown"},
        {"xx", "", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.language, c.country), c.name) << c.language << "_" << c.country;
}

TEST(FrameScheduleTest, SleepsToTheNextFrameAndStartsAgainAfterALateOne) {
    FrameSchedule schedule(60.0);
    const double period = 1.0 / 60.0;
    // Begin returns the time since the previous Begin, so the first call has nothing to measure
    // and gives zero. It also makes the next frame due at 10.016667, which leaves 0.012667 to
    // sleep at 10.004.
    EXPECT_EQ(schedule.Begin(10.0), 0.0);
    EXPECT_NEAR(schedule.SleepTime(10.004), period - 0.004, 1e-9);
    // Begun a little early, as whole-millisecond sleeps do: the next frame is still due on time.
    EXPECT_NEAR(schedule.Begin(10.0 + period - 0.0005), period - 0.0005, 1e-9);
    // The due time moved on by one period from 10.016667 to 10.033333, not from the early start at
    // 10.016167. Counting from the actual start would let each early wake-up shorten the frames
    // and push the rate above sixty.
    EXPECT_NEAR(schedule.SleepTime(10.0 + period), period, 1e-9);
    // Half a second late: no hurry to catch up, the next one is a whole frame away.
    EXPECT_NEAR(schedule.Begin(10.6), 10.6 - (10.0 + period - 0.0005), 1e-9);
    // After the late start the next frame is due at 10.616667, counted from 10.6 itself. At 11.0
    // that moment has passed, and the sleep is held at zero instead of going negative.
    EXPECT_NEAR(schedule.SleepTime(10.6), period, 1e-9);
    EXPECT_EQ(schedule.SleepTime(11.0), 0.0);
}

TEST(FramePacerTest, HoldsSixtyFramesASecondWithoutSpinning) {
    FramePacer pacer;
    // The first wait only sets the starting point, so the twelve measured below span twelve whole
    // periods, about 0.2 seconds.
    pacer.WaitForNextFrame();
    const double start = FramePacer::Now();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < 12; ++i) pacer.WaitForNextFrame();
    const double wall = FramePacer::Now() - start;
    // std::clock counts processor time, not elapsed time. A pacer that looped until the frame was
    // due would bring it close to the wall time and fail the last check.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // Never faster than the rate (a frame may begin up to a millisecond early); the exact rate is
    // the schedule's arithmetic, tested apart, since a loaded machine may wake the sleeper late.
    EXPECT_GE(wall, 12.0 / 60.0 - 0.012);
    EXPECT_LT(wall, 1.0);
    EXPECT_LT(cpu, wall * 0.5);  // asleep, not busy
}

class PlatformTest : public ::testing::Test {
protected:
    // Only names the folder. A test that writes into it directly has to create it first, and
    // removing a folder that was never made is no error.
    PlatformTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("cinderdeep-platform-" + std::to_string(::getpid()))) {}
    ~PlatformTest() override { std::filesystem::remove_all(folder); }

    // The assertion ends this helper, not the test that called it, so a failed push is reported
    // and the test runs on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union in which motion and button events place x and y differently, so the
        // coordinates must go into the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    std::filesystem::path folder;
    TouchQueue touches;
    ApplicationPause pause;
};

TEST_F(PlatformTest, MouseAndTouchesBecomeFingersInPixelsAndFocusPauses) {
    Platform platform(
        {.window = WindowOptions{.size = {540, 960}}, .dataFolder = folder / "data", .sound = false});
    ASSERT_NE(platform.window(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(platform.dataFolder()));
    const glm::ivec2 screen = platform.screenSize();
    EXPECT_EQ(platform.safeArea().width, screen.x);
    EXPECT_EQ(platform.safeArea().height, screen.y);

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Push(Mouse(SDL_MOUSEMOTION, 110, 205));
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, unlike the mouse, whose positions are
    // in window units and need the pixel ratio.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    Push(touch);
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    platform.PumpEvents(touches, pause);

    const float ratio = platform.window()->pixelRatio();
    // Three pushed touch events plus two cancels: the mouse button and the finger are both still
    // down when focus goes, and each is ended so that no touch hangs while the game is paused.
    ASSERT_EQ(touches.events().size(), 5u);
    EXPECT_EQ(touches.events()[0].finger, Platform::MOUSE_FINGER);
    EXPECT_EQ(touches.events()[1].position, Vec2(110, 205) * ratio);
    EXPECT_EQ(touches.events()[2].finger, 7);
    EXPECT_EQ(touches.events()[2].position, Vec2(screen.x * 0.5f, screen.y * 0.25f));
    EXPECT_EQ(touches.events()[3].phase, FingerPhase::Cancel);
    EXPECT_EQ(touches.events()[4].phase, FingerPhase::Cancel);
    EXPECT_TRUE(pause.paused());

    glm::ivec2 resized{0};
    platform.onResize = [&](glm::ivec2 size) { resized = size; };
    // The pushed event carries zeros for its size, so the size the callback receives has to come
    // from the window itself.
    Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    platform.PumpEvents(touches, pause);
    EXPECT_EQ(resized, screen);
    EXPECT_FALSE(pause.paused());
    EXPECT_TRUE(platform.quitRequested());
}

TEST_F(PlatformTest, WithoutAWindowTheServicesStillWork) {
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    // LANG is set before the platform is built, with LANGUAGE and LC_ALL removed because they take
    // precedence over it and would make the result depend on the machine.
    Platform platform({.window = std::nullopt, .dataFolder = folder, .sound = false});
    EXPECT_EQ(platform.window(), nullptr);
    EXPECT_EQ(platform.systemLanguage(), "Russian");
    EXPECT_EQ(platform.screenSize(), glm::ivec2(0));
    platform.RequestQuit();
    EXPECT_TRUE(platform.quitRequested());
}

TEST_F(PlatformTest, NoSoundDeviceRunsSilent) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The inner scope closes this device before the driver name changes, so the next one opens
        // afresh.
        SoundDevice dummy;  // a silent device that still mixes
        EXPECT_TRUE(dummy.isOpen());
    }
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundDevice none;
    EXPECT_FALSE(none.isOpen());
}

TEST_F(PlatformTest, ScreenshotsRoundTripThroughPng) {
    std::filesystem::create_directories(folder);
    // Three by two, with the first and the last pixel marked, so swapped sides, a flipped row
    // order or a lost alpha would change the bytes compared below.
    Image image(3, 2);
    image.SetPixel(0, 0, Color(1, 0, 0, 1));
    image.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    std::string error;
    ASSERT_TRUE(SavePng(image, folder / "shot.png", &error)) << error;
    const std::optional<std::string> bytes = Files::ReadAll(folder / "shot.png");
    ASSERT_TRUE(bytes.has_value());
    SdlImageDecoder decoder;
    const std::optional<Image> read = decoder.DecodePng(*bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->rgba, image.rgba);
    // An image without pixels is refused through the return value.
    EXPECT_FALSE(SavePng(Image(), folder / "empty.png", &error));
}

}  // namespace
}  // namespace engine
