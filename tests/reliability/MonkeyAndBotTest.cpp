// Stray touches and the bot in turn, seed after seed, with and without the cheats and under both
// control schemes: no command fails and nothing crashes; the profile's runs, progress and best
// runs never go backwards; a run that is won stays won whatever is touched before it is booked;
// and afterwards the bot can always finish a run.

#include "ecs/Contexts.h"
#include "ecs/battle/PlacementComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiRect.h"
#include "library/LibraryData.h"
#include "playtest/GameState.h"
#include "presentation/hud/Joystick.h"
#include "profile/save/SaveFile.h"
#include "profile/save/SaveSerializer.h"
#include "reliability/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

namespace reliability {
namespace {

constexpr const char* LIBRARY = "library.json";
constexpr float BOT_FINISH_SECONDS = 600.0f;  // one try of the bot at finishing a run
constexpr int BOT_FINISH_TRIES = 3;
constexpr float HAND_PUSH = 100.0f;               // pixels a finger pushes the joystick's knob
constexpr float HAND_MOVES = 0.5f;                // world units the hero must move for it to count
constexpr const char* ENERGY_BACK = "skip 7200";  // the clock moves on for the energy a run costs

struct Plan {
    bool cheats = false;
    ControlsType controls = ControlsType::NORMAL_MOVE_ATTACK;
};

/// Seeds take the four ways to play in turn.
Plan PlanOf(int seed) {
    return {.cheats = seed % 2 == 1,
            .controls = (seed / 2) % 2 == 0 ? ControlsType::NORMAL_MOVE_ATTACK : ControlsType::NON_STOP};
}

const char* NameOf(ControlsType controls) {
    return controls == ControlsType::NON_STOP ? "NON_STOP" : "NORMAL_MOVE_ATTACK";
}

/// Testers pick the non-stop controls by hand; players are drawn into the normal ones. For the
/// non-stop controls without the cheats, a copy of the resources whose drawable groups are the
/// non-stop ones.
const std::filesystem::path& NonStopResources() {
    static const Folder folder("non-stop");
    static const bool made = [] {
        std::filesystem::copy(ResourceFolder(), folder.path(), std::filesystem::copy_options::recursive);
        nlohmann::json library =
            nlohmann::json::parse(engine::Files::ReadAll(folder.path() / LIBRARY).value_or("{}"));
        for (nlohmann::json& group : library["ab"]["groups"]) {
            group["active"] =
                group["id"] != 1 && group["controls"] == static_cast<int>(ControlsType::NON_STOP);
        }
        return engine::Files::WriteAll(folder.path() / LIBRARY, library.dump());
    }();
    if (!made) throw std::runtime_error("cannot write the non-stop resources");
    return folder.path();
}

/// The list button of the cheats' first screen for a group of these controls, active ones first.
int PickIndex(ControlsType controls) {
    const auto& groups = *Contexts::sharedInstance().global().library()->library->ab->groups;
    int pick = -1;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i] || groups[i]->controls != controls) continue;
        if (groups[i]->active) return static_cast<int>(i);
        if (pick < 0) pick = static_cast<int>(i);
    }
    return pick;
}

/// What the save file says of the player's way through the dungeons; none before the first save.
struct Standing {
    int runs = 0;
    int progress = 0;
    std::vector<int> bestRuns;
};

std::optional<Standing> SavedStanding(const std::filesystem::path& data) {
    const auto bytes = engine::Files::ReadAll(data / SaveFile::FILE_NAME);
    if (!bytes) return std::nullopt;
    const SaveSerializer::Document document = SaveSerializer::Deserialize(*bytes);
    if (!document.root || !document.root->dungeons) return std::nullopt;
    const DungeonsSaveData& dungeons = *document.root->dungeons;
    return Standing{dungeons.runs, dungeons.progress, dungeons.bestRuns.value_or(std::vector<int>{})};
}

/// Why the standing went backwards, or empty.
std::string Backwards(const Standing& before, const Standing& now) {
    if (now.runs < before.runs)
        return "runs " + std::to_string(before.runs) + " -> " + std::to_string(now.runs);
    if (now.progress < before.progress) {
        return "progress " + std::to_string(before.progress) + " -> " + std::to_string(now.progress);
    }
    for (std::size_t i = 0; i < before.bestRuns.size() && i < now.bestRuns.size(); ++i) {
        if (now.bestRuns[i] < before.bestRuns[i]) return "best run of dungeon " + std::to_string(i) + " fell";
    }
    return {};
}

/// The "Win" of every "Run end" event sent so far, in order.
std::vector<bool> RunEnds(const std::filesystem::path& data) {
    std::vector<bool> wins;
    std::ifstream journal(data / "analytics.jsonl");
    for (std::string line; std::getline(journal, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded() || entry.value("call", "") != "event" ||
            entry.value("service", "") != "product" || entry.value("name", "") != "Run end") {
            continue;
        }
        wins.push_back(entry["properties"].value("Win", false));
    }
    return wins;
}

LevelState CurrentLevelState() {
    GlobalContext& global = Contexts::sharedInstance().global();
    return global.hasLevelState() ? global.levelState()->value : LevelState::NONE;
}

bool InMainMenu() {
    GlobalContext& global = Contexts::sharedInstance().global();
    return global.hasSceneState() && global.sceneState()->value == SceneState::MAIN_MENU &&
           global.hasLoading() && global.loading()->value == LoadingState::NONE;
}

int ProfileRuns() {
    ProfileContext& profile = Contexts::sharedInstance().profile();
    return profile.hasDungeons() ? profile.dungeons()->runs : 0;
}

/// The figures of one seed, and of all of them.
struct Tally {
    int seeds = 0, wins = 0, strayAfterWin = 0, runsFinished = 0, restarts = 0, botHolds = 0;
    double seconds = 0.0;
};

/// One seed: the game on its own folder, restarted when the cheats' reset ends it.
class Session {
public:
    Session(int seed, const Plan& plan) : _seed(seed), _plan(plan), _data("monkey-bot") {}

    /// Boots the game and settles the controls: the tester's pick with the cheats, the draw
    /// without.
    void Boot() {
        _standing.reset();
        const std::filesystem::path resources =
            !_plan.cheats && _plan.controls == ControlsType::NON_STOP ? NonStopResources() : ResourceFolder();
        _game.reset();
        _game =
            std::make_unique<Game>(_data.path(), resources,
                                   static_cast<std::uint64_t>(_seed) * 1000 + _tally.restarts, _plan.cheats);
        if (_plan.cheats) {
            Play(R"(until popups ["LoadingUI","EnumPopup"] 5)");
            Play("wait 1");
            Play("tap EnumPopup/Window/List/Item" + std::to_string(PickIndex(_plan.controls)));
        }
        Play("wait 1");
        const AbComponent* ab = Contexts::sharedInstance().profile().ab();
        ASSERT_TRUE(ab != nullptr && ab->group != nullptr);
        ASSERT_EQ(ab->group->controls, _plan.controls) << "the game plays other controls than planned";
        _standing = SavedStanding(_data.path());
    }

    /// A driver command; a failure fails the seed. A game that has ended starts again.
    void Play(const std::string& line) {
        std::fprintf(stderr, "seed %d: %s\n", _seed, line.c_str());  // a stall shows where it is
        std::string failure;
        ASSERT_TRUE(_game->Play(line, &failure)) << line << ": " << failure;
        Settle();
    }

    void Monkey(float seconds) {
        Play("monkey " + std::to_string(seconds));
        _tally.seconds += seconds;
    }

    /// The bot, stopped by a won run, which then meets the monkey before the bot books it.
    void Bot(float seconds, float straySeconds) {
        Play(ENERGY_BACK);
        const double start = _game->seconds();
        auto won = [] {
            const LevelState state = CurrentLevelState();
            return state == LevelState::WIN || state == LevelState::UNLOCK_DUNGEON;
        };
        std::fprintf(stderr, "seed %d: bot %g (stops at a win)\n", _seed, seconds);
        _game->PlayBot(seconds, won);
        _tally.seconds += _game->seconds() - start;
        const bool restarted = Settle();
        if (restarted || !won()) return;
        ++_tally.wins;
        const std::size_t booked = RunEnds(_data.path()).size();
        const int restartsBefore = _tally.restarts;
        Monkey(straySeconds);
        if (_tally.restarts != restartsBefore) return;  // the reset took the whole profile
        ASSERT_NO_FATAL_FAILURE(FinishRun());
        const std::vector<bool> ends = RunEnds(_data.path());
        ASSERT_GT(ends.size(), booked);
        EXPECT_TRUE(ends[booked]) << "a won run was booked as lost after stray touches";
        ++_tally.strayAfterWin;
    }

    /// The bot finishes the run under way, or plays one from the menu, to its booking and the menu.
    /// A bot held in a room is counted apart; anything else is a dead end.
    void FinishRun() {
        Play(ENERGY_BACK);
        const int runs = ProfileRuns();
        const int restartsBefore = _tally.restarts;
        auto finished = [runs] { return ProfileRuns() > runs && InMainMenu(); };
        for (int attempt = 0; attempt < BOT_FINISH_TRIES && !finished(); ++attempt) {
            std::fprintf(stderr, "seed %d: bot %g (stops at the menu after a run)\n", _seed,
                         BOT_FINISH_SECONDS);
            _game->PlayBot(BOT_FINISH_SECONDS, finished);
            if (Settle() || _tally.restarts != restartsBefore) return;
        }
        if (finished()) {
            ++_tally.runsFinished;
            return;
        }
        const nlohmann::ordered_json state = StateNow();
        const bool inRoom = state["scene"] == "DUNGEON" && state["loading"] == "NONE" &&
                            state["popups"].empty() &&
                            (state["levelState"] == "BATTLE" || state["levelState"] == "POST_BATTLE");
        std::fprintf(stderr, "seed %d: the bot did not finish a run: %s\n", _seed, state.dump().c_str());
        // The bot's own failings, counted apart: a player's finger still walks the hero, or
        // closes the popup the bot would not leave, after which the bot finishes.
        if (inRoom ? AHandMovesTheHero() : AHandClosesThePopup() && BotFinishes(finished)) {
            ++_tally.botHolds;
            return;
        }
        ADD_FAILURE() << "dead end: " << state.dump();
    }

    const Tally& tally() const { return _tally; }

private:
    /// After each step: the standing may only grow; a game that asked to end starts again. True
    /// when it started again.
    bool Settle() {
        if (_game->ended()) {
            ++_tally.restarts;
            Boot();
            return true;
        }
        const std::optional<Standing> now = SavedStanding(_data.path());
        if (_standing && now) {
            const std::string fell = Backwards(*_standing, *now);
            EXPECT_TRUE(fell.empty()) << "seed " << _seed << ": " << fell;
        }
        if (now) _standing = now;
        return false;
    }

    /// A tap on the way out of the popup on top (its close, cancel or no): was there one?
    bool AHandClosesThePopup() {
        for (const engine::ControlInfo& control : engine::Controls::Reachable(_game->app().world())) {
            const std::string_view name = std::string_view(control.path).substr(control.path.rfind('/') + 1);
            if (name == "Close" || name == "Cancel" || name == "No") {
                Play("tap " + control.path);
                Play("wait 1");
                return true;
            }
        }
        return false;
    }

    bool BotFinishes(const std::function<bool()>& finished) {
        _game->PlayBot(BOT_FINISH_SECONDS, finished);
        return finished();
    }

    /// A finger on the joystick pushes the hero each way in turn: does he move at all?
    bool AHandMovesTheHero() {
        GameEntity* hero = Contexts::sharedInstance().game().playerEntity();
        if (hero == nullptr || !hero->hasPosition()) return false;
        const engine::Vec2 from = hero->position()->value;
        const engine::Vec2 pad =
            Joystick::instance() != nullptr &&
                    Joystick::instance()->gameObject().Get<engine::UiRect>() != nullptr
                ? Joystick::instance()->gameObject().Get<engine::UiRect>()->ScreenCenter()
                : engine::Vec2(270.0f, 720.0f);
        float farthest = 0.0f;
        for (const engine::Vec2 way :
             {engine::Vec2(0, 1), engine::Vec2(1, 0), engine::Vec2(0, -1), engine::Vec2(-1, 0)}) {
            const engine::Vec2 to = pad + HAND_PUSH * way;
            Play(fmt::format("press {} {}", pad.x, pad.y));
            Play(fmt::format("move {} {}", to.x, to.y));
            Play("wait 1.5");
            Play("release");
            GameEntity* now = Contexts::sharedInstance().game().playerEntity();
            if (now == nullptr || !now->hasPosition()) return false;
            farthest = std::max(farthest, glm::distance(from, now->position()->value));
        }
        return farthest > HAND_MOVES;
    }

    /// The driver's state, with what says whether time runs.
    nlohmann::ordered_json StateNow() {
        nlohmann::ordered_json state = GameState::Read(Contexts::sharedInstance(), _game->app().world());
        state["timeScale"] = _game->app().world().time().timeScale();
        state["timePause"] = Contexts::sharedInstance().global().isTimePause();
        return state;
    }

    int _seed;
    Plan _plan;
    Folder _data;
    std::unique_ptr<Game> _game;
    std::optional<Standing> _standing;
    Tally _tally;
};

TEST(MonkeyAndBotTest, StrayTouchesNeverCrashLoseAWinOrLeaveADeadEnd) {
    // Short: a few minutes of each way to play. Long: ten simulated minutes a seed.
    const float mixSeconds = LongForm() ? 600.0f : 150.0f;
    const float monkeySeconds = mixSeconds / 10.0f;
    const float botSeconds = mixSeconds / 5.0f;
    const float straySeconds = LongForm() ? 20.0f : 10.0f;
    const int seeds = Cases(4);
    // RELIABILITY_SEED=N plays that seed alone, to follow up a finding.
    const char* only = std::getenv("RELIABILITY_SEED");
    Tally total;
    for (int seed = only != nullptr ? std::atoi(only) : 0;
         seed < (only != nullptr ? std::atoi(only) + 1 : seeds); ++seed) {
        const Plan plan = PlanOf(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + (plan.cheats ? " cheats " : " ") +
                     NameOf(plan.controls));
        Session session(seed, plan);
        ASSERT_NO_FATAL_FAILURE(session.Boot());
        double played = 0.0;
        while (played < mixSeconds) {
            const double before = session.tally().seconds;
            ASSERT_NO_FATAL_FAILURE(session.Monkey(monkeySeconds));
            ASSERT_NO_FATAL_FAILURE(session.Bot(botSeconds, straySeconds));
            played += session.tally().seconds - before;
        }
        ASSERT_NO_FATAL_FAILURE(session.FinishRun());
        const Tally& t = session.tally();
        std::fprintf(stderr,
                     "seed %d (%s, %s): %.0f s played, %d wins, %d met stray touches, %d runs finished, %d "
                     "restarts, %d bot holds\n",
                     seed, plan.cheats ? "cheats" : "no cheats", NameOf(plan.controls), t.seconds, t.wins,
                     t.strayAfterWin, t.runsFinished, t.restarts, t.botHolds);
        ++total.seeds;
        total.wins += t.wins;
        total.strayAfterWin += t.strayAfterWin;
        total.runsFinished += t.runsFinished;
        total.restarts += t.restarts;
        total.botHolds += t.botHolds;
        total.seconds += t.seconds;
    }
    RecordProperty("seeds", total.seeds);
    RecordProperty("wins", total.wins);
    RecordProperty("strayAfterWin", total.strayAfterWin);
    RecordProperty("restarts", total.restarts);
    RecordProperty("botHolds", total.botHolds);
    std::fprintf(stderr,
                 "%d seeds, %.0f s played, %d wins (%d met stray touches), %d restarts, %d bot holds\n",
                 total.seeds, total.seconds, total.wins, total.strayAfterWin, total.restarts, total.botHolds);
}

}  // namespace
}  // namespace reliability
