/*
 * Plays a whole run frame by frame without a window. The constructor builds the world with its
 * scenes and shares the library with the contexts; the caller then adds records and calls Start,
 * which loads the profile and creates the systems. Start has to come before Frame, which uses
 * those systems and the loading state set there. Systems, overlay and world all work on the same
 * contexts, so a state changed in one frame carries into the next.
 */
#include "support/RunWorld.h"

#include "ecs/battle/InputComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/views/BattleTemplates.h"
#include "profile/save/SaveExtensions.h"
#include "support/ScratchFolder.h"

namespace testing_support {

namespace {

// The constructor reserves this many, which keeps those pointers valid: a 17th room or dungeon
// would make the list move its records.
constexpr std::size_t MAX_RECORDS = 16;  // rooms and dungeons are borrowed by pointer

}  // namespace

RunWorld::RunWorld(std::uint64_t seed)
    : folder(MakeScratchFolder("cinderdeep-run")),
      random(seed),
      world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = folder}) {
    host = &world.LoadBootScene("Boot").CreateRoot("Bootstrap").AddBehaviour<Host>();
    BattleTemplates::Register(world.templates());
    world.RegisterScene("Dungeon", [this](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("Game");
        contexts.global().ReplaceGame(&root.transform(), nullptr);
    });
    world.RegisterScene("MainMenu", [this](engine::Scene&) {
        // The menu may load before any dungeon has set the game, so there may be nothing to
        // remove.
        if (contexts.global().hasGame()) contexts.global().RemoveGame();
    });
    ContextsIdExtensions::SubscribeId(contexts);
    library->rooms->reserve(MAX_RECORDS);
    library->dungeons->reserve(MAX_RECORDS);
    // The contexts get a read-only pointer to the same object, so rooms added later through the
    // library member appear there too.
    contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(library));
}

RunWorld::~RunWorld() {
    // The systems end before the save folder goes; the error code below keeps a failed removal
    // from throwing out of the destructor.
    systems.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

int RunWorld::AddRoom(int id, const std::vector<std::string>& rows, const Legend& legend) {
    LibRoom room = RoomFromRows(rows, legend);
    // RoomFromRows gives its room id 1, so the caller's id replaces it.
    room.id = id;
    room.name = "Room " + std::to_string(id);
    library->rooms->emplace_back(std::in_place, std::move(room));
    return id;
}

void RunWorld::Start() {
    saveFile = std::make_unique<SaveFile>(folder);
    GlobalContext& global = contexts.global();
    // Frame and levelState() read these values without asking whether they exist.
    global.ReplaceLoading(LoadingState::NONE);
    global.ReplaceLevelState(LevelState::NONE);
    global.ReplaceBadgeRefresh(BadgeRefreshType::NONE);
    contexts.profile().ReplaceSaveEnabled(0);
    SaveExtensions::Load(contexts.profile(), *library, *saveFile, clock);
    systems = std::make_unique<AllSystems>(contexts, SystemServices{.world = world,
                                                                    .random = random,
                                                                    .saveFile = *saveFile,
                                                                    .clock = clock,
                                                                    .routineHost = *host,
                                                                    .playSound = {}});
    systems->Initialize();
}

void RunWorld::Frame() {
    systems->Execute();
    systems->Cleanup();
    // The loading overlay covers the screen at once and uncovers it at once.
    GlobalContext& global = contexts.global();
    // One step a frame: the else keeps START from running through to NONE at once. PROGRESS is not
    // touched here.
    if (global.loading()->value == LoadingState::START)
        global.ReplaceLoading(LoadingState::PROGRESS);
    else if (global.loading()->value == LoadingState::END)
        global.ReplaceLoading(LoadingState::NONE);
    world.RunFrame(FRAME);
}

void RunWorld::Steer(engine::Vec2 direction) {
    JoystickInputComponent& joystick = *contexts.input().joystickInput();
    joystick.direction = direction;
    // Only an exact zero lets go; the smallest other direction still counts as dragging.
    joystick.state = direction == engine::Vec2(0.f) ? JoystickState::None : JoystickState::Dragging;
}

}  // namespace testing_support
