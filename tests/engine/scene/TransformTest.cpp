// Transforms add up through their parents; Euler helpers invert each other.

#include "WorldFixture.h"

namespace engine::testing {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles compare modulo a turn: 180 and -179.99998 are the same heading.
void ExpectAnglesNear(Vec3 actual, Vec3 expected, float tolerance) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(DeltaAngle(expected[axis], actual[axis]), 0.0f, tolerance);
}

class TransformTest : public WorldTest {};

TEST_F(TransformTest, WorldPlacementComposesTranslationRotationAndScale) {
    GameObject& room = Root("room");
    room.transform().localPosition({10, 0, 0});
    room.transform().localRotationZ(90);
    room.transform().localScale(Vec3(2.0f));
    Transform& hero = room.CreateChild("hero").transform();
    hero.localPosition({1, 0, -0.5f});

    // From the inside out: the scale turns (1, 0, -0.5) into (2, 0, -1), the quarter turn about Z
    // makes that (0, 2, -1), and the room's position gives (10, 2, -1).
    ExpectNear(hero.worldPosition(), {10, 2, -1});
    // Setting the world position has to undo the parent's whole placement: the room's own origin
    // comes back as a local zero, and the rotation is left as it was.
    hero.worldPosition({10, 0, 0});
    ExpectNear(hero.localPosition(), {0, 0, 0});
    EXPECT_NEAR(EulerOf(hero.worldRotation()).z, 90.0f, 1e-3f);
    ExpectNear(room.transform().InverseTransformPoint(room.transform().TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, ReparentingCanKeepTheWorldPlacement) {
    GameObject& a = Root("a");
    a.transform().localPosition({5, 5, 0});
    GameObject& b = Root("b");
    b.transform().localPosition({-3, 0, 0});
    b.transform().localRotationZ(-90);
    GameObject& item = a.CreateChild("item");
    item.transform().localPosition({1, 0, 0});

    // With the flag set, the local values are worked out anew. Parent a places the item at (5, 5,
    // 0) + (1, 0, 0) = (6, 5, 0); under b, which is turned by -90, the item needs a local turn of
    // +90 to stay upright.
    item.SetParent(&b, true);
    ExpectNear(item.transform().worldPosition(), {6, 5, 0});
    EXPECT_NEAR(EulerOf(item.transform().worldRotation()).z, 0.0f, 1e-3f);
    item.SetParent(&a);
    ExpectNear(item.transform().worldPosition(), item.transform().localPosition() + Vec3(5, 5, 0));
}

TEST(EulerTest, RoundTripsWithinEachRange) {
    for (Vec3 degrees : {Vec3(0, 0, 45), Vec3(0, 0, 180), Vec3(0, 0, -135), Vec3(30, 0, 0), Vec3(0, 60, 0),
                         Vec3(20, -40, 170), Vec3(-80, 10, 5)}) {
        SCOPED_TRACE(::testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        ExpectAnglesNear(EulerOf(RotationFromEuler(degrees)), degrees, 1e-2f);
    }
    // 270 and -90 are the same heading; the plain comparison here also pins down which of the two
    // comes back.
    ExpectNear(EulerOf(RotationZ(270)), {0, 0, -90}, 1e-3f);
}

TEST_F(TransformTest, EveryWriteCountsAsARevision) {
    Transform& t = Root().transform();
    const auto before = t.revision();
    t.localPosition({1, 0, 0});
    t.worldPosition({2, 0, 0});
    t.localScale(Vec3(1.0f));
    t.localRotationZ(10);
    // Four writes, four steps: setting the world position counts once, like a local write.
    EXPECT_EQ(t.revision(), before + 4);
}

}  // namespace
}  // namespace engine::testing
