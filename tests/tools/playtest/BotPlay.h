#pragma once
// The run fixture with the bot at the controls: each frame it looks, decides and steers, its
// steering written into the input as the joystick writes it.

#include "RunFixture.h"
#include "playtest/Bot.h"
#include "playtest/BotSight.h"

namespace run_testing {

class BotPlayTest : public RunTest {
protected:
    /// Frames of the bot's play until the condition holds or the time is up; whether it holds.
    template <class Condition>
    bool BotPlaysUntil(Condition condition, float seconds) {
        return RunUntil(
            [&] {
                // The angel's popup belongs to the dungeon screen: here her gift is declined.
                if (levelState() == LevelState::ANGEL)
                    contexts.global().ReplaceLevelState(LevelState::BATTLE);
                const bot::Action action = bot::Decide(eyes.Look(contexts, world), memory);
                if (action.kind == bot::Action::Kind::STEER) Steer(action.direction);
                if (action.kind == bot::Action::Kind::LET_GO) Steer({0.0f, 0.0f});
                return condition();
            },
            seconds);
    }

    bot::Eyes eyes;
    bot::Memory memory;
};

}  // namespace run_testing
