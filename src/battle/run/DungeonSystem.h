#pragma once
/// Drives a run from room to room by the Global LevelState while the dungeon scene is loaded:
/// builds the room of the current floor (START), notices the hero's death and the cleared room
/// (BATTLE, POST_BATTLE), leaves a pause when the joystick is touched (PAUSE), moves to the next
/// floor behind the loading overlay (NEXT), and at the end books the run into the profile and
/// returns to the main menu (END). The other changes of LevelState come from the door, the
/// level-up check, the angel, the run's start and the dungeon's popups.

#include "ecs/Contexts.h"
#include "engine/core/Random.h"
#include "engine/entities/Systems.h"

class SaveFile;
struct LibDungeonFloor;
struct LibRoom;
struct LibraryData;

class DungeonSystem final : public engine::IExecuteSystem {
public:
    /// `saveFile` may be none: the run is then played without being stored.
    DungeonSystem(Contexts& contexts, engine::Random& random, SaveFile* saveFile);
    void Execute() override;

    /// Once the hero's death delay has run out: a chance revive, else the revive offer while paid
    /// revives are left, else the loss.
    void CheckDeath();
    /// The room's joystick, boss and damage events, sent when a floor is left and at the end.
    void RoomAnalytics();

private:
    void Start();
    void Battle();
    void Next();
    void End();
    /// Moves the loading handshake on; true in the frame in which the screen is covered.
    bool Covered();

    const LibraryData& library() const;
    const LibRoom& CurrentRoom() const;
    const LibDungeonFloor& CurrentFloor() const;
    float RemainingEnemyHealth();

    GlobalContext& _global;
    GameContext& _game;
    InputContext& _input;
    ProgressContext& _progress;
    ProfileContext& _profile;
    engine::Random& _random;
    SaveFile* _saveFile;
    engine::Group<GameEntity>& _enemies;
    engine::Group<GameEntity>& _drops;
};
