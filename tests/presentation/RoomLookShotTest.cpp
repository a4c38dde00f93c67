// A room of each dungeon's look with every piece of it on the floor (walls, water, traps,
// decoration, the door, the angel, every bullet and drop, a thrown weapon, the aim marker and the
// tutorial marks), drawn through the dungeon's camera rig from the compiled content at the three
// screen shapes the game supports. Saves room-<look>-<width>x<height>.png, and -open.png with the
// door swung open, for people to look at; checks what a player would see first.

#include "engine/render/RenderFixture.h"

#include "battle/room/LevelData.h"
#include "ecs/battle/GameComponents.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LootRecords.h"
#include "presentation/camera/CameraController.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Level.h"
#include "presentation/views/LevelViews.h"
#include "presentation/views/ViewLooks.h"
#include "support/DrawnRoom.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

// Every piece a room can hold: '#' wall, '~' water, '^' trap, 'd' decoration, 'D' the door; the
// other letters are placed by the test.
const std::vector<std::string> ROOM = {
    ".....D.....",  //
    "...........",  //
    ".~~.....#..",  //
    ".~~~...##..",  //
    "..~..d.....",  //
    "...........",  //
    "..^..A..~..",  //
    "...........",  //
    ".##.....~~~",  //
    ".#...d..~.~",  //
    "........~~~",  //
    "..^.....d..",  //
    "...........",  //
};

struct Shape {
    const char* look;
    glm::ivec2 size;
};

class RoomLookShotTest : public ::testing::TestWithParam<Shape>, public testing_support::DrawnRoom {
protected:
    RoomLookShotTest()
        : DrawnRoom(GetParam().size, CINDERDEEP_RESOURCES, GetParam().look,
                    {static_cast<float>(ROOM.front().size()), static_cast<float>(ROOM.size())}) {}

    /// The hero, hurt, and a fight's worth of every starter enemy with the boss among them, each
    /// as creation makes it.
    void Actors() {
        Hero({0.0f, 1.5f}, 70.0f, 100.0f);
        const LibEnemy* kinds[] = {&slime, &bat, &spitter, &mage, &slime, &bat, &spitter, &slime};
        for (int i = 0; i < 8; ++i) {
            Enemy(*kinds[i],
                  {-3.5f + static_cast<float>(i % 4) * 2.3f, 6.0f + static_cast<float>(i / 4) * 2.5f},
                  i % 2 == 0 ? 40.0f : 25.0f, 40.0f);
        }
        Enemy(lord, {0.0f, 11.0f}, 600.0f, 900.0f);
    }

    bool Water(int x, int y) const {
        return y >= 0 && y < static_cast<int>(ROOM.size()) && x >= 0 &&
               x < static_cast<int>(ROOM[0].size()) && ROOM[std::size_t(y)][std::size_t(x)] == '~';
    }
    /// The fill mask room building gives a water cell.
    int Mask(int x, int y) const {
        int mask = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx == 0 && dy == 0) || Water(x + dx, y + dy)) mask |= 1 << ((dy + 1) * 3 + (dx + 1));
        return mask;
    }

    void BuildRoom() {
        PlaceRoom();
        for (int y = 0; y < static_cast<int>(ROOM.size()); ++y) {
            for (int x = 0; x < static_cast<int>(ROOM[0].size()); ++x) {
                const Vec2 at = level->CellCentre({x, y});
                switch (ROOM[std::size_t(y)][std::size_t(x)]) {
                    case '#':
                        Placed(at).isWall(true);
                        break;
                    case '~':
                        Placed(at).AddWater(static_cast<Side>(Mask(x, y)));
                        break;
                    case '^':
                        Placed(at).isTrap(true);
                        break;
                    case 'd':
                        Placed(at).isGroundDecor(true);
                        break;
                    case 'D':
                        door = &Placed(at);
                        door->AddDoor(3);
                        break;
                    case 'A': {
                        GameEntity& npc = Placed(at);
                        npc.AddNpc(NpcData{&angel});
                        npc.AddRotation(180.0f);
                        npc.AddScale(Vec3(1));
                        npc.AddHeight(0.0f);
                        npc.AddCollisionActive(true);
                        break;
                    }
                    default:
                        break;
                }
            }
        }
        auto bullet = [&](const LibBullet& record, Vec2 at, bool active, float rotation) {
            Shot(record, at, active, rotation, record.prefabScale);
        };
        bullet(spit, {-3.0f, 2.4f}, true, 0);
        bullet(spit, {-2.2f, 2.0f}, true, 40);
        bullet(bone, {2.5f, 3.6f}, true, 30);
        bullet(bone, {3.4f, 4.2f}, true, 110);
        bullet(puddle, {-1.0f, 4.5f}, true, 0);
        bullet(puddle, {1.6f, 5.5f}, false, 0);  // still in the air: its warning on the floor
        auto drop = [&](const LibDrop& record, Vec2 at) {
            GameEntity& pickup = Placed(at);
            DropData data{&record};
            data.litem = &item;
            pickup.AddDrop(data);
            pickup.AddRotation(25.0f);
            pickup.AddCollisionActive(true);
        };
        drop(orb, {-0.4f, 1.2f});
        drop(orb, {0.3f, 1.5f});
        drop(heart, {1.2f, 1.0f});
        drop(itemDrop, {-1.6f, 0.9f});
        Weapon({1.0f, 8.4f}, -60.0f, EffectViewType::FIRE);
        GameEntity& aim = Placed({-2.5f, 6.5f});
        aim.AddAim(-1);
        aim.AddRotation(20.0f);
        aim.AddScale(Vec3(0.9f));
        for (int mark = 0; mark < BattleTemplates::TUTORIAL_MARKS; ++mark)
            Placed({-3.6f + 2.4f * static_cast<float>(mark), 11.0f}).AddTutorialView(mark);
    }

    engine::Image Draw() {
        Frame();
        return graphics.ReadScreen();
    }
    engine::Color OutsideColour() {
        for (const LevelLook& look : LookLibrary::Of(world).looks().levels)
            if (look.name == GetParam().look) return look.outside;
        ADD_FAILURE() << "no look " << GetParam().look;
        return {};
    }
    std::string Name(const char* suffix) const {
        return fmt::format("room-{}-{}x{}{}.png", GetParam().look, GetParam().size.x, GetParam().size.y,
                           suffix);
    }
    static void Save(const engine::Image& image, const std::string& name) {
        std::string error;
        EXPECT_TRUE(engine::SavePng(image, std::string(CINDERDEEP_SHOTS) + "/" + name, &error)) << error;
    }

    GameEntity* door = nullptr;
};

TEST_P(RoomLookShotTest, EveryPieceOfTheRoomStandsWhereItIsAndTheScreenIsFilled) {
    ASSERT_NE(prefab, nullptr) << "the dungeon has a look";
    puddle.prefabScale = {1.6f, 1.6f, 1.0f};
    BuildRoom();
    const glm::ivec2 size = GetParam().size;
    FitCamera(room.size.y * 0.5f);
    const engine::Image closed = Draw();
    Save(closed, Name(""));
    EXPECT_LE(world.Module<engine::RenderWorld>().lastDrawCalls(), 80)
        << "a room of every piece draws in few calls";

    // Nothing on screen is left undrawn: the camera's own clear colour shows nowhere.
    const engine::Color clear = rig.Camera().background;
    int bare = 0;
    for (int y = 0; y < closed.height; y += 7)
        for (int x = 0; x < closed.width; x += 7)
            if (closed.Pixel(x, y) == clear) ++bare;
    EXPECT_EQ(bare, 0);

    // Wherever the hero stands, from the bottom row to the top, walls fill the screen beyond the
    // room: the dark the room stands in shows nowhere below it nor above its top wall.
    const engine::Color outside = OutsideColour();
    const struct {
        float heroY;
        Vec3 edge;  // the screen is looked at beyond this point, away from the room
        bool below;
    } ends[] = {{0.5f, {0.0f, -1.5f, 0.0f}, true},
                {room.size.y - 0.5f, {0.0f, room.size.y + 3.5f, -1.0f}, false}};
    for (const auto& end : ends) {
        rig.Transform().worldPosition({0.0f, end.heroY, 0.0f});
        const engine::Image picture = Draw();
        const int edge = int(rig.Camera().WorldToScreen(end.edge, size).y);
        int dark = 0;
        for (int py = end.below ? edge : 0; py < (end.below ? picture.height : edge); py += 7)
            for (int px = 0; px < picture.width; px += 7)
                if (glm::all(glm::lessThan(glm::abs(picture.Pixel(px, py) - outside), engine::Color(0.02f))))
                    ++dark;
        EXPECT_EQ(dark, 0) << "the hero at y " << end.heroY;
    }
    rig.Transform().worldPosition({0.0f, room.size.y * 0.5f, 0.0f});

    // The acid is the brightest green on the floor: brighter than any floor tile near it.
    const engine::Camera& camera = rig.Camera();
    const Vec2 acid = camera.WorldToScreen({-3.0f, 2.4f, -0.55f}, size);
    const Vec2 floorNear = camera.WorldToScreen({-4.0f, 1.0f, 0.0f}, size);
    const engine::Color shot = closed.Pixel(int(acid.x), int(acid.y));
    const engine::Color floor = closed.Pixel(int(floorNear.x), int(floorNear.y));
    EXPECT_GT(shot.g, floor.g + 0.3f);

    door->isDoorActive(true);
    door->view()->value->Transform()->gameObject().Get<Door>()->OnDoorActive(*door);
    for (int frame = 0; frame < 50; ++frame) world.RunFrame(FRAME);
    Save(Draw(), Name("-open"));
}

/// The heaviest room the game plays: the hero among nine enemies of the dungeon's kinds with its
/// biggest boss, 500 enemy shots of three of its kinds, 30 thrown weapons and a floor of drops
/// over a room of every piece, all drawn in a handful of instanced and batched calls.
class HeavyRoomDrawTest : public RoomLookShotTest {};

TEST_P(HeavyRoomDrawTest, FiveHundredShotsAndThirtyWeaponsDrawInAtMostEightyCalls) {
    const testing_support::FightKit* kit = testing_support::FindFightKit(GetParam().look);
    ASSERT_NE(kit, nullptr) << "no fight kit for " << GetParam().look;
    Dress(*kit);
    BuildRoom();
    Actors();
    const LibBullet* kinds[] = {&spit, &bone, &puddle};
    for (int i = 0; i < 500; ++i) {
        Shot(*kinds[i % 3],
             {-5.0f + static_cast<float>(i % 20) * 0.5f, 0.5f + static_cast<float>(i / 20) * 0.5f},
             i % 7 != 0, static_cast<float>(i * 37), Vec3(0.6f));
    }
    for (int i = 0; i < 30; ++i) {
        Weapon({-4.0f + static_cast<float>(i % 10) * 0.9f, 3.0f + static_cast<float>(i / 10)},
               static_cast<float>(i * 50), static_cast<EffectViewType>(i % 8));
    }
    const glm::ivec2 size = GetParam().size;
    FitCamera(room.size.y * 0.5f);
    for (int frame = 0; frame < 10; ++frame) Draw();  // the shots move, so their trails fill
    graphics.ResetDrawCalls();
    const engine::Image picture = Draw();
    Save(picture, Name("-heavy"));
    const int calls = world.Module<engine::RenderWorld>().lastDrawCalls();
    RecordProperty("drawCalls", calls);
    std::printf("heavy room, %s %dx%d: %d draw calls\n", GetParam().look, size.x, size.y, calls);
    EXPECT_LE(calls, 80);
}

INSTANTIATE_TEST_SUITE_P(Heavy, HeavyRoomDrawTest,
                         ::testing::Values(Shape{"Crypt", {540, 960}}, Shape{"EmberHalls", {540, 960}},
                                           Shape{"FrostHollows", {540, 960}},
                                           Shape{"DrownedTemple", {540, 960}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.look) + "_540x960";
                         });

INSTANTIATE_TEST_SUITE_P(Looks, RoomLookShotTest,
                         ::testing::Values(Shape{"Crypt", {540, 960}}, Shape{"Crypt", {540, 1170}},
                                           Shape{"Crypt", {720, 960}}, Shape{"EmberHalls", {540, 960}},
                                           Shape{"EmberHalls", {540, 1170}}, Shape{"EmberHalls", {720, 960}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return fmt::format("{}_{}x{}", info.param.look, info.param.size.x,
                                                info.param.size.y);
                         });

}  // namespace
