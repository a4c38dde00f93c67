#pragma once
// The app's run tests play small runs (support/SmallRun.h) with a seed of their own.

#include <gtest/gtest.h>

#include "support/SmallRun.h"

namespace run_testing {

constexpr float FRAME = testing_support::RunWorld::FRAME;
constexpr int DUNGEON = testing_support::SmallRun::DUNGEON;
constexpr int SWORD = testing_support::SmallRun::SWORD;
constexpr int EMPTY_ROOM = testing_support::SmallRun::EMPTY_ROOM;
constexpr int SLIME = testing_support::SmallRun::SLIME;

class RunTest : public ::testing::Test, public testing_support::SmallRun {
protected:
    RunTest() : SmallRun(7) {}
};

}  // namespace run_testing
