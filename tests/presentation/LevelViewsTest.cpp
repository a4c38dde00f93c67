// The views of the room's pieces and of what moves through it: the door's and the water's
// decisions as tables, the water's pieces joining without seams, walls keeping their looks,
// and the thing views translating their components; with real physics where a contact decides.

#include <gtest/gtest.h>

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/motion/TrackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "library/DungeonRecords.h"
#include "presentation/VisibilitySystems.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/FloorArt.h"
#include "presentation/views/Level.h"
#include "presentation/views/LevelViews.h"
#include "presentation/views/ThingViews.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using engine::Vec2;
using engine::Vec3;

// Checks room views by linking them to entities and reading back what they show. The fixture tests
// share one small engine world, made anew by gtest for each test; the plain tests call static
// table or geometry functions without a world. The usual path is to give an entity its components,
// pass it to a view's Link, which takes the starting look from them, then call the view's On...
// callback by hand where a later change matters. The dungeon template test instead lets
// VisibilitySystems create the views, and a few tests run frames so that physics, animation or
// trails can act.
constexpr float FRAME = 1.f / 60;

class LevelViewsTest : public ::testing::Test {
protected:
    // The world takes the clock and the random source here, so both must already be constructed.
    // Resources are null and the data folder is empty, so whatever a test spawns has to come from
    // a template registered in code.
    LevelViewsTest() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        root = &world.LoadBootScene("Boot").CreateRoot("Game");
        BattleTemplates::Register(world.templates());
        // Done before a test creates its first entity: the door test reads entity.id(), although
        // no test adds an id itself.
        ContextsIdExtensions::SubscribeId(contexts);
    }

    // Makes an entity with a position and empty contact lists, so a test can look into
    // collision()->enter without adding the component first. The reference stays owned by the
    // context.
    GameEntity& Entity(Vec2 at) {
        GameEntity& entity = contexts.game().CreateEntity();
        entity.AddPosition(at);
        entity.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
        entity.AddTrigger(std::vector<int>{}, std::vector<int>{});
        return entity;
    }
    template <typename T>
    T& Spawn(std::string_view name) {
        // The result of Get is dereferenced unchecked, so the name must belong to a registered
        // template whose object carries a T.
        return *world.pool().Spawn(name, *root)->Get<T>();
    }

    // Member order matters: clock, random and contexts come before world, so they exist when it is
    // built and are destroyed after it.
    engine::ManualClock clock{0};
    // A fixed starting value keeps random choices, such as the walls' looks, the same from run to
    // run.
    engine::Random random{1};
    Contexts contexts;
    engine::World world;
    engine::GameObject* root = nullptr;
};

// Water ---------------------------------------------------------------------------------------

/// The bits of a fill mask by the Side names.
int Mask(std::initializer_list<Side> sides) {
    int mask = 0;
    // Sides combine by OR, so a repeated side changes nothing, an empty list gives 0, and
    // Side::ALL can stand in for a full list.
    for (Side side : sides) mask |= static_cast<int>(side);
    return mask;
}

// A corner's index gives its four cells the weights 1 upper left, 2 upper right, 4 lower left and
// 8 lower right. The block itself is therefore 8 at its NW corner, being lower right of that
// point, but 4 at NE, 2 at SW and 1 at SE.
TEST(WaterTest, EachCornerReadsTheTwoByTwoCellsThatMeetThere) {
    struct Case {
        Side corner;
        // An initializer_list does not own its elements. Their storage lives as long as the cases
        // array because that array is brace-initialised in place; a Case copied out to outlive it
        // would be left dangling.
        std::initializer_list<Side> cells;  // set in the mask
        int index;
    };
    const Case cases[] = {
        {Side::NW, {Side::NW}, 1},
        {Side::NW, {Side::N}, 2},
        {Side::NW, {Side::W}, 4},
        {Side::NW, {Side::C}, 8},
        {Side::NE, {Side::N}, 1},
        {Side::NE, {Side::NE}, 2},
        {Side::NE, {Side::C}, 4},
        {Side::NE, {Side::E}, 8},
        {Side::SW, {Side::W}, 1},
        {Side::SW, {Side::C}, 2},
        {Side::SW, {Side::SW}, 4},
        {Side::SW, {Side::S}, 8},
        {Side::SE, {Side::C}, 1},
        {Side::SE, {Side::E}, 2},
        {Side::SE, {Side::S}, 4},
        {Side::SE, {Side::SE}, 8},
        {Side::NE, {Side::NW, Side::W, Side::SW}, 0},  // cells away from the corner count for nothing
        {Side::N, {Side::ALL}, 0},                     // not a corner
        {Side::C, {Side::ALL}, 0},
    };
    // Most rows set a single cell, so a swapped weight shows up as a wrong power of two instead of
    // hiding inside a sum.
    for (const Case& c : cases)
        EXPECT_EQ(Water::GetSprite(c.corner, Mask(c.cells)), c.index)
            << "corner " << static_cast<int>(c.corner) << ", mask " << Mask(c.cells);
}

// Wires a Water by hand with one mesh per piece number, so that a corner's mesh pointer tells
// which piece was chosen.
class WaterViewTest : public LevelViewsTest {
protected:
    WaterViewTest() {
        engine::GameObject& object = root->CreateChild("Water");
        water = &object.AddBehaviour<Water>();
        for (std::size_t i = 0; i < pieces.size(); ++i) water->sprites[i] = &pieces[i];
        // Goes through the addresses of the four fields so that one loop can fill them. All
        // corners start on piece 0, so a different number seen later was set by the view.
        for (engine::MeshRenderer** corner : {&water->nw, &water->ne, &water->sw, &water->se})
            *corner = &object.CreateChild("Corner").AddBehaviour<engine::MeshRenderer>(pieces[0]);
    }
    int Shown(const engine::MeshRenderer* corner) const {
        // Turns the mesh pointer back into its index in the array. The subtraction is defined only
        // while the corner points at an element of pieces.
        return static_cast<int>(corner->data() - pieces.data());
    }

    // The meshes stay empty, since they are told apart by address and not by content.
    std::array<engine::MeshData, Water::PIECES> pieces{};
    Water* water = nullptr;
};

TEST_F(WaterViewTest, EachCornerOfTheGridIsDrawnByExactlyOneBlock) {
    struct Case {
        const char* what;
        int mask;
        bool ne, sw, se;  // shown; nw always is
        // A hidden corner has 0 here as a filler that is never compared.
        int nwPiece, nePiece, swPiece, sePiece;
    };
    // Piece numbers are sums of the corner weights. With E and S wet but SE dry, the SE corner
    // adds 1 for the block, 2 for E and 4 for S, giving 7. In the row going east the NW corner has
    // W as 4 and the block as 8, giving 12, and both lower corners have 1 + 2 = 3.
    const Case cases[] = {
        {"a lone block", Mask({Side::C}), true, true, true, 8, 4, 2, 1},
        {"water all round", Mask({Side::ALL}), false, false, false, 15, 0, 0, 0},
        {"E and S but not SE", Mask({Side::C, Side::E, Side::S}), false, false, true, 8, 0, 0, 7},
        {"a row going east", Mask({Side::W, Side::C, Side::E}), false, true, true, 12, 0, 3, 3},
    };
    // One Water object serves all the cases in turn. The second case hides SW and SE and later
    // ones need them again, so Link must switch corners on as well as off.
    for (const Case& c : cases) {
        // A block that showed something else before keeps a hidden corner's old piece.
        GameEntity& entity = Entity({0, 0});
        entity.AddWater(static_cast<Side>(c.mask));
        water->Link(entity);
        EXPECT_TRUE(water->nw->enabled()) << c.what;
        EXPECT_EQ(water->ne->enabled(), c.ne) << c.what;
        EXPECT_EQ(water->sw->enabled(), c.sw) << c.what;
        EXPECT_EQ(water->se->enabled(), c.se) << c.what;
        EXPECT_EQ(Shown(water->nw), c.nwPiece) << c.what;
        if (c.ne) {
            EXPECT_EQ(Shown(water->ne), c.nePiece) << c.what;
        }
        if (c.sw) {
            EXPECT_EQ(Shown(water->sw), c.swPiece) << c.what;
        }
        if (c.se) {
            EXPECT_EQ(Shown(water->se), c.sePiece) << c.what;
        }
        // Releases this case's entity before the same view is linked to the next one.
        water->Unlink(entity);
    }
}

// Without even the centre bit, each corner's index sums to 0. No neighbour is wet to hide a corner
// either, so all four stay enabled.
TEST_F(WaterViewTest, AnEmptyMaskShowsAllFourCornersWithPieceZero) {
    GameEntity& entity = Entity({0, 0});
    entity.AddWater(Side::NONE);
    water->Link(entity);
    for (const engine::MeshRenderer* corner : {water->nw, water->ne, water->sw, water->se}) {
        EXPECT_TRUE(corner->enabled());
        EXPECT_EQ(Shown(corner), 0);
    }
}

/// The pieces' triangles, as the points on one edge of the piece and the area they cover.
struct PieceShape {
    // Sets drop the repeats where several triangles share a border vertex, so two edges compare
    // equal however their meshes are cut up. The middle tuple element is always 0.
    std::set<std::tuple<float, float, std::uint32_t>> edge[4];  // along, colour; edges N, S, W, E
    float area = 0;
};

// Collects the border points of a piece that spans -0.5 to 0.5 on both axes and adds up its
// triangle areas, checking the winding on the way.
PieceShape ShapeOf(const engine::MeshData& mesh) {
    PieceShape shape;
    // Packs red, green and blue into the top three bytes, cutting fractions off, and leaves alpha
    // out. Channels are expected to lie between 0 and 1.
    auto pack = [](engine::Color c) {
        return (std::uint32_t(c.r * 255) << 24) | (std::uint32_t(c.g * 255) << 16) |
               (std::uint32_t(c.b * 255) << 8);
    };
    for (const engine::MeshVertex& v : mesh.vertices) {
        const std::uint32_t colour = pack(v.color);
        // Four separate tests rather than an else chain, because a corner vertex such as (-0.5,
        // 0.5) belongs to both the N and the W edge. The comparisons are exact, so a border vertex
        // that is slightly off would be missed.
        if (v.position.y == 0.5f) shape.edge[0].insert({v.position.x, 0, colour});
        if (v.position.y == -0.5f) shape.edge[1].insert({v.position.x, 0, colour});
        if (v.position.x == -0.5f) shape.edge[2].insert({v.position.y, 0, colour});
        if (v.position.x == 0.5f) shape.edge[3].insert({v.position.y, 0, colour});
    }
    // Writing i + 2 < size avoids the unsigned wrap that size - 2 would give for an empty mesh, as
    // dry piece 0 is expected to be.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The z of the cross product is twice the signed area. For a (0,0), b (0,1), c (1,0) it is
        // -1, so the triangle faces -z and adds 0.5.
        const glm::vec3 normal = glm::cross(b - a, c - a);
        EXPECT_LT(normal.z, 0.0f) << "every triangle faces up, towards -z";
        shape.area += -normal.z * 0.5f;
    }
    return shape;
}

TEST(WaterPiecesTest, PiecesSideBySideJoinWithoutSeams) {
    const auto pieces = WaterPieces::Make({});
    std::array<PieceShape, WaterPieces::COUNT> shapes;
    for (int i = 0; i < WaterPieces::COUNT; ++i) shapes[std::size_t(i)] = ShapeOf(pieces[std::size_t(i)]);
    // Two pieces meet along an edge when the two cells that edge crosses are the same for both:
    // the lower quarters of the upper piece are the upper quarters of the lower one, and so on.
    auto bit = [](int index, int quarter) { return (index >> quarter) & 1; };
    // Tries each ordered pair, a piece with itself included. Quarters are numbered by bit: 0 upper
    // left, 1 upper right, 2 lower left, 3 lower right.
    for (int upper = 0; upper < WaterPieces::COUNT; ++upper) {
        for (int lower = 0; lower < WaterPieces::COUNT; ++lower) {
            // Piece 4 over piece 1 is such a pair: the wet lower left of 4 meets the wet upper
            // left of 1, and the quarters beside them are both dry. The S edge of 4 must then
            // equal the N edge of 1 in points and colours.
            if (bit(upper, 2) == bit(lower, 0) && bit(upper, 3) == bit(lower, 1)) {
                EXPECT_EQ(shapes[std::size_t(upper)].edge[1], shapes[std::size_t(lower)].edge[0])
                    << "piece " << upper << " over piece " << lower;
            }
            // The same pair read as left and right: the right quarters of one are the left of the other.
            if (bit(upper, 1) == bit(lower, 0) && bit(upper, 3) == bit(lower, 2)) {
                EXPECT_EQ(shapes[std::size_t(upper)].edge[3], shapes[std::size_t(lower)].edge[2])
                    << "piece " << upper << " left of piece " << lower;
            }
        }
    }
    EXPECT_NEAR(shapes[15].area, 1.0f, 1e-4f) << "open water covers its whole piece";
    // Exact equality is fair here: triangles facing the right way add a positive area, so a zero
    // sum means there are none.
    EXPECT_EQ(shapes[0].area, 0.0f) << "dry ground has no water";
    // A lone wet quarter rounds its corner off, and a lone dry one is filled round.
    EXPECT_LT(shapes[1].area, 0.25f);
    // Piece 14 is 2 + 4 + 8, wet everywhere but the upper left quarter, which makes it the
    // complement of piece 1.
    EXPECT_GT(shapes[14].area, 0.75f);
    EXPECT_NEAR(shapes[1].area + shapes[14].area, 1.0f, 1e-3f) << "the two roundings are one curve";
}

// The door --------------------------------------------------------------------------------------

class DoorTest : public LevelViewsTest {
protected:
    // The spawned template supplies the Door and its wall; the animation player and the glow are
    // added here. The player holds pointers to the two clips, which live in the fixture.
    DoorTest() {
        opening.name = Door::OPENING;
        opening.length = 0.6f;
        idleOpen.name = Door::IDLE_OPEN;
        // The opening ends by itself after 0.6 seconds, while the idle clip loops, so it is still
        // playing whenever the test looks later.
        idleOpen.length = 1.0f;
        idleOpen.loop = true;
        door = &Spawn<Door>(BattleTemplates::DOOR);
        engine::GameObject& open = door->gameObject().CreateChild("Open");
        door->skeletonAnimation =
            &open.AddBehaviour<engine::TrackPlayer>(std::vector<const engine::Clip*>{&opening, &idleOpen});
        engine::GameObject& light = door->gameObject().CreateChild("Light");
        door->activeEffects = {&light};
    }

    engine::Clip opening;
    engine::Clip idleOpen;
    Door* door = nullptr;
};

TEST_F(DoorTest, AClosedDoorShowsItsNumberAndItsWallAndOpensOnce) {
    GameEntity& entity = Entity({0, 5.5f});
    entity.AddDoor(3);
    door->Link(entity);
    EXPECT_TRUE(door->wall->activeSelf());
    EXPECT_FALSE(door->skeletonAnimation->gameObject().activeSelf());
    EXPECT_FALSE(door->activeEffects.front()->activeSelf());

    entity.isDoorActive(true);
    // The flag and the callback are separate steps: no event system runs in this test, so it tells
    // the view about the change itself.
    door->OnDoorActive(entity);
    EXPECT_FALSE(door->wall->activeSelf());
    EXPECT_TRUE(door->skeletonAnimation->gameObject().activeInHierarchy());
    EXPECT_TRUE(door->activeEffects.front()->activeSelf());
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(door->skeletonAnimation->playing(Door::TRACK), nullptr);
    EXPECT_EQ(door->skeletonAnimation->playing(Door::TRACK)->name, Door::OPENING);
    EXPECT_EQ(door->skeletonAnimation->queued(Door::TRACK), 1u) << "idle_open follows";
    // Sixty frames make one second, well past the 36 frames the 0.6 second opening takes, so the
    // queued clip has had its turn.
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(FRAME);
    EXPECT_EQ(door->skeletonAnimation->playing(Door::TRACK)->name, Door::IDLE_OPEN);
    door->Unlink(entity);
    // Unlink must take the view off the entity's listeners, since the pool may give this door to
    // another entity.
    EXPECT_FALSE(entity.hasDoorActiveListener());
}

TEST_F(DoorTest, TheClosedWallReportsTheDoorAndAReusedDoorClosesAgain) {
    GameEntity& entity = Entity({0, 0});
    entity.AddDoor(1);
    door->Link(entity);
    GameEntity& hero = Entity({0, -2});
    hero.AddPlayer(PlayerData{});
    View& heroView = Spawn<View>(BattleTemplates::PLAYER);
    heroView.Link(hero);
    world.RunFrame(FRAME);
    // Moves the body from two units away onto the door's place, so the contact is found by the
    // physics step in the next frame and not written in by the test.
    heroView.Body()->MovePosition({0, 0});
    world.RunFrame(FRAME);
    // Stops the test here if there was no contact, since front() on an empty list is undefined.
    ASSERT_FALSE(hero.collision()->enter.empty()) << "the closed door stops the hero";
    EXPECT_EQ(hero.collision()->enter.front().eid, entity.id()->value);

    entity.isDoorActive(true);
    door->OnDoorActive(entity);
    // The door is unlinked while still open. Link therefore has to set the closed look again from
    // the new entity, which has no active flag, and cannot rely on what the object last showed.
    door->Unlink(entity);
    GameEntity& next = Entity({0, 0});
    next.AddDoor(2);
    door->Link(next);
    EXPECT_TRUE(door->wall->activeSelf()) << "the next room's door starts closed";
    EXPECT_FALSE(door->activeEffects.front()->activeSelf());
}

// Walls, decoration, the room's view ------------------------------------------------------------

TEST_F(LevelViewsTest, AWallShowsOneOfItsLooksAndKeepsItWhenReused) {
    world.templates().Register("Varied", [](engine::GameObject& root) {
        Wall& wall = root.AddBehaviour<Wall>();
        for (const char* name : {"A", "B", "C"}) wall.objects.push_back(&root.CreateChild(name));
    });
    std::vector<Wall*> walls;
    std::vector<int> looks;
    std::set<int> chosen;
    // The 24 walls all stay alive during this loop, so they are 24 different objects. Despawning
    // inside it would let the pool return one wall again and again.
    for (int i = 0; i < 24; ++i) {
        Wall& wall = Spawn<Wall>("Varied");
        // Stays -1 if no look is active, which the last check of the test catches through the
        // chosen set.
        int shown = -1;
        for (std::size_t look = 0; look < wall.objects.size(); ++look)
            if (wall.objects[look]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "only one look at a time";
                shown = static_cast<int>(look);
            }
        chosen.insert(shown);
        walls.push_back(&wall);
        looks.push_back(shown);
    }
    for (Wall* wall : walls) world.pool().Despawn(wall->gameObject());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        Wall& wall = Spawn<Wall>("Varied");
        GameEntity& entity = Entity({float(i), 0});
        wall.Link(entity);
        // The pool may return the walls in another order, so each is found by its address and that
        // position leads to the look noted earlier. A stranger would give walls.size(), which the
        // ASSERT stops before it is used as an index.
        const auto at = std::find(walls.begin(), walls.end(), &wall) - walls.begin();
        ASSERT_LT(at, static_cast<long>(walls.size())) << "the pool hands the same walls out again";
        EXPECT_TRUE(wall.objects[std::size_t(looks[std::size_t(at)])]->activeSelf())
            << "the look stays with the object";
    }
    EXPECT_GT(chosen.size(), 1u) << "walls are not all alike";
    EXPECT_FALSE(chosen.contains(-1));
}

// The room is centred on x = 0 and runs up from y = 0, with blocks centred on half units. A width
// of 5 puts the column centres at -2 to 2, so x = 0 is a true column and the door's passage can
// run straight up it.
TEST(RoomBordersTest, TheBordersWallTheRoomInAndLeaveTheDoorsPassageOpen) {
    constexpr int W = 5, H = 4;
    const std::vector<Vec2> places = RoomBorders::Places(W, H);
    std::set<std::pair<float, float>> unique;
    for (Vec2 place : places) {
        // Exact float keys work because whole and half numbers this small are stored without
        // rounding.
        unique.insert({place.x, place.y});
        const bool inside = std::abs(place.x) < W * 0.5f && place.y > 0 && place.y < H;
        EXPECT_FALSE(inside) << place.x << ", " << place.y << " lies in the room";
    }
    EXPECT_EQ(unique.size(), places.size()) << "no block is laid twice";
    for (int row = 0; row < RoomBorders::PASSAGE_ROWS; ++row)
        EXPECT_FALSE(unique.contains({0.0f, H + row + 0.5f})) << "the passage beyond the door";
    // The block just after the last passage row must be there, so the gap is exactly PASSAGE_ROWS
    // long.
    EXPECT_TRUE(unique.contains({0.0f, H + RoomBorders::PASSAGE_ROWS + 0.5f})) << "the passage ends";
    for (int column = 0; column < W; ++column)
        EXPECT_TRUE(unique.contains({column - W * 0.5f + 0.5f, -0.5f}))
            << "the bottom row, column " << column;
    // Follows the columns next to the room, at x = -3 and 3 for this width, from the bottom row up
    // through the top rows.
    for (float y = -0.5f; y < H + RoomBorders::TOP_ROWS; y += 1.0f) {
        EXPECT_TRUE(unique.contains({-W * 0.5f - 0.5f, y}));
        EXPECT_TRUE(unique.contains({W * 0.5f + 0.5f, y}));
    }
}

TEST_F(LevelViewsTest, ThePiecesOfTheDungeonsRoomTemplateAreTheOnesSpawned) {
    world.templates().Register("Look/Level", [](engine::GameObject& root) {
        Level& level = root.AddBehaviour<Level>();
        for (LevelBorder* border : {&level.bottom, &level.left, &level.right, &level.top}) {
            engine::GameObject& wall = root.CreateChild("Border");
            border->collider = &wall.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{});
            border->transform = &wall.transform();
        }
        level.wallObjects = {&level.bottom.transform->gameObject(), &level.left.transform->gameObject(),
                             &level.right.transform->gameObject(), &level.top.transform->gameObject()};
        level.spriteRendererGround = &root.CreateChild("Ground").AddBehaviour<Ground>();
        // A template name, not an object. The wall entity below names no template, so finding this
        // name on its view shows that the look came from the level prefab.
        level.wallPrefab = "Look/Wall";
    });
    world.templates().Register("Look/Wall", [](engine::GameObject& root) { root.AddBehaviour<Wall>(); });
    engine::GameObject& shelf = root->CreateChild("Shelf");
    // An inactive parent keeps the prefab out of the running scene while its settings can still be
    // read.
    shelf.SetActive(false);
    Level* prefab = world.templates().Instantiate("Look/Level", shelf)->Get<Level>();
    contexts.global().SetGame(&root->transform(), nullptr);
    contexts.global().SetLevelPrefab(prefab);
    VisibilitySystems systems(contexts, world.pool());
    // Runs after the game root and the level prefab are set in the global context, and before the
    // entities become visible.
    systems.Initialize();

    LibRoom room;
    room.size = {7, 9};
    GameEntity& level = contexts.game().CreateEntity();
    level.AddLevel(std::make_shared<LevelData>(room));
    level.isVisible(true);
    GameEntity& wall = Entity({1, 2});
    wall.isWall(true);
    wall.isVisible(true);
    systems.Execute();

    ASSERT_TRUE(wall.hasView());
    EXPECT_EQ(wall.view()->value->Transform()->gameObject().name(), "Look/Wall");
    ASSERT_TRUE(level.hasView());
    const Level& shown = *level.view()->value->Transform()->gameObject().Get<Level>();
    EXPECT_NE(&shown, prefab) << "the prefab stays on its shelf";
    // The ground covers the room and the door's passage, one tile a cell.
    EXPECT_EQ(shown.spriteRendererGround->width, 7);
    // The 9 rows of the room plus 2 of passage make 11. Starting at y = 0, the ground is therefore
    // centred at 5.5.
    EXPECT_EQ(shown.spriteRendererGround->height, 11);
    EXPECT_EQ(shown.spriteRendererGround->transform().localScale(), Vec3(7, 11, 1));
    EXPECT_EQ(shown.spriteRendererGround->transform().worldPosition(), Vec3(0, 5.5f, 0));
    // The room's left side is at -3.5 and the collider's centre lies a quarter unit beyond it. Its
    // height of 4.5 is the middle of the 9 room rows, without the passage.
    EXPECT_EQ(shown.left.transform->localPosition(), Vec3(-3.75f, 4.5f, 0));
}

// What moves through the room -------------------------------------------------------------------

class ThingViewsTest : public LevelViewsTest {
protected:
    // A bare object, so each test adds just the parts its view needs.
    engine::GameObject& Object() { return root->CreateChild("Thing"); }
};

TEST_F(ThingViewsTest, AWeaponRisesToItsHeightAndShowsTheMarksOfItsUpgrades) {
    engine::GameObject& object = Object();
    Weapon& weapon = object.AddBehaviour<Weapon>();
    engine::GameObject& body = object.CreateChild("Body");
    body.transform().localPosition({0.1f, 0.2f, 0});
    weapon.body = &body.transform();
    weapon.fire = &body.CreateChild("Fire");
    weapon.frost = &body.CreateChild("Frost");
    weapon.poison = &body.CreateChild("Poison");
    weapon.trailRenderers.push_back(&body.AddBehaviour<engine::TrailRenderer>());

    GameEntity& entity = Entity({1, 1});
    entity.AddHeight(1.2f);
    entity.AddEffectViewState(EffectViewType::NONE);
    weapon.Link(entity);
    // Height goes along -z, so 1.2 up becomes z = -1.2, while the body's own x and y offsets are
    // kept.
    EXPECT_EQ(body.transform().localPosition(), Vec3(0.1f, 0.2f, -1.2f)) << "only the height changes";

    struct Case {
        int bits;
        bool fire, frost, poison;
    };
    // The bits can be combined, and those without a mark, such as SHIELD and FREEZE, light
    // nothing. Going from FIRE to POISON also checks that a mark goes out again.
    const Case cases[] = {
        {0, false, false, false},
        {static_cast<int>(EffectViewType::FIRE), true, false, false},
        {static_cast<int>(EffectViewType::POISON), false, false, true},
        {static_cast<int>(EffectViewType::FROST), false, true, false},
        {static_cast<int>(EffectViewType::FIRE) | static_cast<int>(EffectViewType::FROST), true, true, false},
        {static_cast<int>(EffectViewType::SHIELD) | static_cast<int>(EffectViewType::FREEZE), false, false,
         false},
    };
    for (const Case& c : cases) {
        // The entity's own component stays at NONE throughout, so the marks must follow the value
        // passed in.
        weapon.OnEffectViewState(entity, static_cast<EffectViewType>(c.bits));
        EXPECT_EQ(weapon.fire->activeSelf(), c.fire) << c.bits;
        EXPECT_EQ(weapon.frost->activeSelf(), c.frost) << c.bits;
        EXPECT_EQ(weapon.poison->activeSelf(), c.poison) << c.bits;
    }
    weapon.Unlink(entity);
    EXPECT_FALSE(entity.hasHeightListener());
    EXPECT_FALSE(entity.hasEffectViewStateListener());
}

TEST_F(ThingViewsTest, AnNpcPopsInByItsBodyAndShadowWhileItsRootKeepsItsSize) {
    engine::GameObject& object = Object();
    // The collider sits on the root, whose scale stays 1, so the small starting scale of the body
    // does not shrink the touch area.
    auto& collider = object.AddBehaviour<engine::CircleCollider>(engine::CircleSettings{.sensor = true});
    Npc& npc = object.AddBehaviour<Npc>();
    npc.npcCollider = &collider;
    npc.body = &object.CreateChild("Body").transform();
    npc.shadow = &object.CreateChild("Shadow").transform();

    GameEntity& entity = Entity({0, 3});
    entity.AddScale(Vec3(0.25f));
    entity.AddHeight(0.5f);
    entity.AddCollisionActive(true);
    npc.Link(entity);
    EXPECT_EQ(object.transform().localScale(), Vec3(1));
    EXPECT_EQ(npc.body->localScale(), Vec3(0.25f));
    EXPECT_EQ(npc.shadow->localScale(), Vec3(0.25f));
    EXPECT_EQ(npc.body->localPosition(), Vec3(0, 0, -0.5f));
    EXPECT_TRUE(collider.enabled());
    npc.OnCollisionActive(entity, false);
    EXPECT_FALSE(collider.enabled()) << "touched once, it can be touched no more";
}

TEST_F(ThingViewsTest, ABulletShowsItsWarningUntilItIsActiveAndForgetsItsLastTrail) {
    engine::GameObject& object = Object();
    auto& collider = object.AddBehaviour<engine::CircleCollider>(engine::CircleSettings{.sensor = true});
    Bullet& bullet = object.AddBehaviour<Bullet>();
    bullet.bulletCollider = &collider;
    bullet.activateObjects = {&object.CreateChild("Shot")};
    bullet.deactivateObjects = {&object.CreateChild("Warning")};
    bullet.trailRenderer = &object.AddBehaviour<engine::TrailRenderer>();
    // With no minimum distance, the short run below is sure to leave points behind.
    bullet.trailRenderer->minVertexDistance = 0;
    for (int frame = 0; frame < 5; ++frame) {
        object.transform().localPosition({float(frame), 0, 0});
        world.RunFrame(FRAME);
    }
    // Without points here, the check for zero after Link would prove nothing.
    ASSERT_GT(bullet.trailRenderer->pointCount(), 0u);

    GameEntity& lobbed = Entity({4, 4});
    // Set before Link, which reads it to choose between the warning and the shot.
    lobbed.AddActive(false);
    bullet.Link(lobbed);
    EXPECT_EQ(bullet.trailRenderer->pointCount(), 0u) << "no streak from where the last shot was";
    EXPECT_FALSE(collider.enabled());
    EXPECT_FALSE(bullet.activateObjects.front()->activeSelf());
    EXPECT_TRUE(bullet.deactivateObjects.front()->activeSelf());
    bullet.OnActive(lobbed, true);
    EXPECT_TRUE(collider.enabled());
    EXPECT_TRUE(bullet.activateObjects.front()->activeSelf());
    EXPECT_FALSE(bullet.deactivateObjects.front()->activeSelf());
}

}  // namespace
