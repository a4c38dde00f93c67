/*
 * Drives the on-screen joystick and the double tap with simulated touches and checks the input
 * they publish. Touches are queued on a test UI, a frame delivers them, and the joystick's
 * OnUpdate then writes direction, state and the down and up edges into the input context. The
 * tests read that context and the places of the base and knob. Finger offsets have y down, while
 * the published direction has y up. The double tap works from frames alone and sets a flag that
 * the tests clear themselves.
 */
#include "engine/ui/UiFixture.h"

#include "ecs/Contexts.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "library/LibraryData.h"
#include "presentation/hud/DoubleTap.h"
#include "presentation/hud/Joystick.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Vec2;

constexpr glm::ivec2 SCREEN{900, 1600};       // one pixel a canvas unit, so offsets stay exact
constexpr Vec2 AREA_CENTRE{450.0f, 1200.0f};  // the joystick's area is the lower half
// Measured from the area's centre with y down, so the pads rest at y 1350 on the screen.
constexpr Vec2 REST{0.0f, 150.0f};
constexpr float RADIUS = 80.0f;
// A share of the radius: 0.2 of 80 is 16 units of finger travel.
constexpr float DEAD_ZONE = 0.2f;

/// The fading face of a ui group, without the group.
struct Fade final : engine::Behaviour, engine::Fadable {
    float alpha() const override { return value; }
    void alpha(float a) override { value = a; }
    float value = 1.0f;
};

LibAbCoef Coef(ABCoefType type, float value) {
    LibAbCoef coef;
    coef.type = type;
    coef.def = value;
    return coef;
}

/// A joystick over the lower half of a portrait screen, with its base and knob, the library's
/// switches and an A/B group that sets its radius and dead zone.
class JoystickTest : public ::testing::Test {
protected:
    // The library is held here as mutable, so a test can change a switch after the joystick has
    // been built on the same object.
    JoystickTest() : library(std::make_shared<LibraryData>()) {
        library->globals.emplace();
        group.id = 1;
        group.active = true;
        group.coefs.emplace();
        group.coefs->emplace_back(Coef(ABCoefType::JOYSTICK_RADIUS, RADIUS));
        group.coefs->emplace_back(Coef(ABCoefType::JOYSTICK_DEADZONE, DEAD_ZONE));
        // The context gets a pointer to the group, which therefore has to live as long as the
        // fixture.
        contexts.profile().SetAb(1, &group);
        contexts.input().SetJoystickInput(Vec2(0.0f), JoystickState::None, false, false);
    }

    /// Builds it inactive, wires it, then wakes it, as the dungeon screen's template does.
    Joystick& Make() {
        contexts.global().ReplaceLibrary(std::shared_ptr<const LibraryData>(library));
        engine::UiRect& area = engine::CreateElement(ui.root(), "Joystick");
        // The second inset is the top one: 800 units off the top leave the lower half, centred on
        // AREA_CENTRE.
        area.Stretch(0.0f, SCREEN.y * 0.5f, 0.0f, 0.0f);
        engine::GameObject& object = area.gameObject();
        // Kept inactive until the pads and the fade are set, so the joystick does not wake with
        // null parts.
        object.SetActive(false);
        object.AddBehaviour<engine::UiImage>().color = engine::Color(0.0f);  // catches touches, unseen
        fade = &object.AddBehaviour<Fade>();
        joystick = &object.AddBehaviour<Joystick>(contexts);
        joystick->canvasGroup = fade;
        joystick->startPosition = REST;
        joystick->padBackground = &ui.Element(object, "Base", Vec2(0.5f), REST, Vec2(260.0f));
        joystick->padController = &ui.Element(object, "Knob", Vec2(0.5f), REST, Vec2(120.0f));
        object.SetActive(true);
        return *joystick;
    }

    /// A frame of the world, then the heads-up display's call.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ui.Frame();
            // Comes after the UI frame, so touches delivered in this frame are published in the
            // same frame.
            joystick->OnUpdate();
        }
    }
    // Turns an offset from the area's centre into screen pixels: (-120, 40) becomes (330, 1240).
    static Vec2 Screen(Vec2 local) { return AREA_CENTRE + local; }
    void Press(Vec2 local, std::int64_t finger = 0) {
        ui.touches.Down(finger, Screen(local));
        Frame();
    }
    void MoveTo(Vec2 local, std::int64_t finger = 0) {
        ui.touches.Move(finger, Screen(local));
        Frame();
    }
    void Release(Vec2 local, std::int64_t finger = 0) {
        ui.touches.Up(finger, Screen(local));
        Frame();
    }
    // Looks the component up anew on each call, so a test reads the state as the last frame left
    // it.
    const JoystickInputComponent& input() { return *contexts.input().joystickInput(); }

    engine::testing::UiWorld ui{SCREEN};
    Contexts contexts;
    std::shared_ptr<LibraryData> library;
    LibAbGroup group;
    Joystick* joystick = nullptr;
    Fade* fade = nullptr;
};

TEST_F(JoystickTest, APressDragsInPlaceAndMarksEachEdgeForOneFrame) {
    Make();
    const Vec2 press{-120.0f, 40.0f};
    Press(press);
    EXPECT_EQ(input().state, JoystickState::Dragging);
    EXPECT_TRUE(input().down);
    EXPECT_FALSE(input().up);
    EXPECT_EQ(input().direction, Vec2(0.0f));
    EXPECT_EQ(joystick->padBackgroundPosition(), press);
    // The drawn transform is checked as well as the joystick's own record, since either could be
    // right alone.
    EXPECT_EQ(Vec2(joystick->padBackground->transform().localPosition()), press);
    // A held finger that does not move must not repeat the down edge.
    Frame();
    EXPECT_FALSE(input().down);

    // Straight up by one full radius. Screen y falls, so the direction comes out as +y at full
    // length.
    MoveTo(press + Vec2(0.0f, -RADIUS));
    Release(press + Vec2(0.0f, -RADIUS));
    EXPECT_EQ(input().state, JoystickState::None);
    EXPECT_TRUE(input().up);
    EXPECT_FALSE(input().down);
    EXPECT_EQ(input().direction, Vec2(0.0f, 1.0f));  // kept after release: readers look at state
    EXPECT_EQ(joystick->padBackgroundPosition(), REST);
    EXPECT_EQ(joystick->padBackground->anchoredPosition, REST);
    EXPECT_EQ(joystick->padController->anchoredPosition, REST);
    Frame();
    EXPECT_FALSE(input().up);

    // A press and a release within one frame are never seen.
    ui.touches.Down(0, Screen(press));
    ui.touches.Up(0, Screen(press));
    Frame();
    EXPECT_EQ(input().state, JoystickState::None);
    EXPECT_FALSE(input().down);
    EXPECT_FALSE(input().up);
}

TEST_F(JoystickTest, KnobOffsetBecomesAMovementPastTheDeadZoneUpToTheRim) {
    struct Case {
        bool alwaysMax;
        Vec2 offset;  // of the finger from where it came down, canvas units with y down
        Vec2 movement;
    };
    // The length is (distance / 80 - 0.2) / 0.8, at most 1. For 40 units that is (0.5 - 0.2) / 0.8
    // = 0.375, and along (24, 32) it splits into 0.225 and 0.3 with y flipped. At 17 units it is
    // 0.0125 / 0.8 = 0.015625. Rescaling this way lets movement start from zero at the zone's edge
    // instead of jumping.
    const Case cases[] = {
        {false, {0.0f, -40.0f}, {0.0f, 0.375f}},     // half the radius: up the screen is +y
        {false, {24.0f, 32.0f}, {0.225f, -0.3f}},    // the same length, down and right
        {false, {300.0f, 0.0f}, {1.0f, 0.0f}},       // far beyond the rim
        {false, {16.0f, 0.0f}, {0.0f, 0.0f}},        // exactly at the dead zone's edge
        {false, {0.0f, 17.0f}, {0.0f, -0.015625f}},  // just past it: a tiny push
        {true, {24.0f, 32.0f}, {0.6f, -0.8f}},       // always full length outside the dead zone
        {true, {0.0f, -17.0f}, {0.0f, 1.0f}},       {true, {-16.0f, 0.0f}, {0.0f, 0.0f}},
    };
    Make();
    const Vec2 press{50.0f, -30.0f};
    for (const Case& c : cases) {
        // Set after the joystick was made, so the switch has to be read while dragging and not
        // stored on waking.
        library->globals->aimAlwaysMax = c.alwaysMax;
        Press(press);
        MoveTo(press + c.offset);
        EXPECT_NEAR(input().direction.x, c.movement.x, 1e-5f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(input().direction.y, c.movement.y, 1e-5f) << c.offset.x << ", " << c.offset.y;
        EXPECT_LE(glm::length(input().direction), 1.0f + 1e-6f);
        Release(press + c.offset);
    }
}

TEST_F(JoystickTest, KnobStopsOnTheRimWhileTheBaseStaysWhereTheFingerCameDown) {
    Make();
    const Vec2 press{0.0f, 0.0f};
    Press(press);
    // The finger is 500 units out along (0.6, 0.8), so the knob stops at (48, 64), which is 80
    // from the base.
    MoveTo({300.0f, 400.0f});
    EXPECT_EQ(joystick->padBackgroundPosition(), press);
    EXPECT_NEAR(joystick->padControllerPosition().x, RADIUS * 0.6f, 1e-4f);
    EXPECT_NEAR(joystick->padControllerPosition().y, RADIUS * 0.8f, 1e-4f);
    EXPECT_EQ(Vec2(joystick->padController->transform().localPosition()), joystick->padControllerPosition());
}

TEST_F(JoystickTest, LosingFocusMidDragEndsIt) {
    Make();
    Press({0.0f, 0.0f});
    MoveTo({0.0f, -60.0f});
    // The finger is lost without being lifted, yet the drag must close with the same up edge as a
    // release.
    ui.touches.CancelAll();
    Frame();
    EXPECT_EQ(input().state, JoystickState::None);
    EXPECT_TRUE(input().up);
    EXPECT_EQ(joystick->padControllerPosition(), REST);
}

TEST_F(JoystickTest, PuttingTheJoystickAwayMidDragLetsGo) {
    Make();
    Press({0.0f, 0.0f});
    MoveTo({0.0f, -60.0f});
    joystick->gameObject().SetActive(false);
    // OnUpdate is called on the joystick while it is inactive, and that call still has to publish
    // the release.
    Frame();
    EXPECT_EQ(input().state, JoystickState::None);
    EXPECT_TRUE(input().up);
    // The finger lifts while the joystick is hidden. When it is shown again, the old drag must not
    // come back.
    ui.touches.Up(0, Screen({0.0f, -60.0f}));
    joystick->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(input().state, JoystickState::None);
    Press({0.0f, 0.0f});  // and it takes the next finger
    EXPECT_EQ(input().state, JoystickState::Dragging);
}

TEST_F(JoystickTest, ASecondFingerNeitherTakesNorEndsTheDrag) {
    Make();
    const Vec2 first{-100.0f, 0.0f};
    Press(first, 0);
    MoveTo(first + Vec2(RADIUS, 0.0f), 0);
    // Lands inside the area while the first finger is held, so the joystick itself has to turn it
    // away.
    Press({150.0f, 100.0f}, 1);
    MoveTo({150.0f, -100.0f}, 1);
    EXPECT_EQ(joystick->padBackgroundPosition(), first);
    EXPECT_EQ(input().direction, Vec2(1.0f, 0.0f));
    Release({150.0f, -100.0f}, 1);
    EXPECT_EQ(input().state, JoystickState::Dragging);
    // The first finger still steers after the second has left: straight down gives -y.
    MoveTo(first + Vec2(0.0f, RADIUS), 0);
    EXPECT_EQ(input().direction, Vec2(0.0f, -1.0f));
    Release(first, 0);
    EXPECT_EQ(input().state, JoystickState::None);
}

TEST_F(JoystickTest, HiddenPadsShowOnlyWhileAFingerIsDown) {
    // Set before Make, because the pads have to be hidden as soon as the joystick wakes, before
    // any frame.
    library->globals->hideJoystick = true;
    Make();
    const engine::GameObject& base = joystick->padBackground->gameObject();
    const engine::GameObject& knob = joystick->padController->gameObject();
    EXPECT_FALSE(base.activeSelf());
    EXPECT_FALSE(knob.activeSelf());
    Press({0.0f, 0.0f});
    EXPECT_TRUE(base.activeSelf());
    EXPECT_TRUE(knob.activeSelf());
    Release({0.0f, 0.0f});
    EXPECT_FALSE(base.activeSelf());
    EXPECT_FALSE(knob.activeSelf());
}

TEST_F(JoystickTest, FadesWhileTouchedInRealTime) {
    Make();
    EXPECT_EQ(fade->value, joystick->normalAlpha);
    ui.world.timeScale(0.0f);  // a paused game still answers the finger
    Press({0.0f, 0.0f});
    // Twenty frames, a third of a second, are enough for the fade to reach its end value exactly.
    Frame(20);
    EXPECT_FLOAT_EQ(fade->value, joystick->tapAlpha);
    Release({0.0f, 0.0f});
    Frame(20);
    EXPECT_FLOAT_EQ(fade->value, joystick->normalAlpha);
}

/// Two quick taps on the upper half of the screen.
class DoubleTapTest : public ::testing::Test {
protected:
    DoubleTapTest() {
        engine::UiRect& area = engine::CreateElement(ui.root(), "DoubleTap");
        // Here the bottom inset is 800, which leaves the upper half with the taps at its centre.
        area.Stretch(0.0f, 0.0f, 0.0f, SCREEN.y * 0.5f);
        area.gameObject().AddBehaviour<engine::UiImage>().color = engine::Color(0.0f);
        area.gameObject().AddBehaviour<DoubleTap>(contexts);
    }
    // One frame passes with the finger down. The lift is queued without a frame, so the caller
    // decides how long the gap lasts.
    void Tap() {
        ui.touches.Down(0, {450.0f, 400.0f});
        ui.Frame();
        ui.touches.Up(0, {450.0f, 400.0f});
    }
    bool TwoTaps(int framesApart) {
        // Clears the result of an earlier pair, so the flag returned belongs to these two taps.
        contexts.input().isDoubleTap(false);
        Tap();
        ui.Frame(framesApart);
        Tap();
        return contexts.input().isDoubleTap();
    }

    engine::testing::UiWorld ui{SCREEN};
    Contexts contexts;
};

TEST_F(DoubleTapTest, SecondTapCountsOnlyWithinTheTimeBetweenTaps) {
    struct Case {
        int framesApart;  // of 1/60 s; the limit is 0.2 s
        bool doubleTap;
    };
    // The gaps of 11 and 13 frames, about 0.183 s and 0.217 s, stand on either side of the limit.
    // Twelve would be 0.2 s itself, where rounding could decide.
    for (const Case c : {Case{6, true}, Case{11, true}, Case{13, false}, Case{18, false}}) {
        EXPECT_EQ(TwoTaps(c.framesApart), c.doubleTap) << c.framesApart;
        // Half a second of rest, so the last tap of one case cannot pair with the first of the
        // next.
        ui.Frame(30);
    }
}

TEST_F(DoubleTapTest, ADoubleTapClosesItsSequence) {
    ASSERT_TRUE(TwoTaps(3));
    contexts.input().isDoubleTap(false);
    // Three frames are well inside the limit, so the third tap can fail only because the pair
    // before it was closed.
    ui.Frame(3);
    Tap();
    EXPECT_FALSE(contexts.input().isDoubleTap());  // a third tap starts over
}

TEST_F(DoubleTapTest, WhileGameTimeStandsStillAnyTwoTapsAreADoubleTap) {
    ui.world.timeScale(0.0f);
    // The gap is two seconds of frames, but it is measured in game time, which does not move, so
    // it counts as zero.
    EXPECT_TRUE(TwoTaps(120));
}

}  // namespace
