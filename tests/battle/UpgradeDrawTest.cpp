#include <algorithm>

#include "RunFixture.h"
#include "battle/upgrades/UpgradeExtensions.h"

namespace {

LibUpgrade Offer(int id, int weight, int tutorialWeight, UpgradeSourceType source) {
    LibUpgrade upgrade;
    upgrade.id = id;
    upgrade.weight = weight;
    upgrade.tutorialWeight = tutorialWeight;
    upgrade.source = source;
    return upgrade;
}

/// A pool of A twice (weight 5 each), B (10) and the angel's C (100); A/B groups that choose the
/// normal weights (value 2) or the tutorial ones (value 1) by the player's run count.
class UpgradeDrawTest : public RunFixture {
protected:
    UpgradeDrawTest() {
        library->upgrades->emplace_back(Offer(1, 5, 0, UpgradeSourceType::DUNGEON));
        library->upgrades->emplace_back(Offer(2, 10, 10, UpgradeSourceType::DUNGEON));
        library->upgrades->emplace_back(
            Offer(3, 100, 100,
                  static_cast<UpgradeSourceType>(static_cast<int>(UpgradeSourceType::ANGEL_FIRST) |
                                                 static_cast<int>(UpgradeSourceType::ANGEL_SECOND))));
        a = library->GetUpgrade(1);
        b = library->GetUpgrade(2);
        c = library->GetUpgrade(3);
        progress.SetDungeonProgress(nullptr, 0, 0, 0, std::vector<const LibUpgrade*>{a, b, a, c},
                                    std::vector<const LibItem*>{}, std::vector<int>{}, false, 0.f);

        LibAbCoef weights;
        weights.type = ABCoefType::UPGRADE_WEIGHT;
        weights.def = 2;
        weights.values = std::vector<float>{1, 2};  // tutorial weights for the first run only
        group.id = 2;
        group.coefs.emplace();
        group.coefs->emplace_back(weights);
        profile.SetAb(1, &group);
        profile.SetDungeons(1, std::vector<int>{}, 0, 0);
        profile.SetTutorial(std::vector<int>{}, false, false, std::vector<int>{}, 0, 1, 1);
    }

    std::vector<const LibUpgrade*> Draw(int count, UpgradeSourceType source = UpgradeSourceType::DUNGEON) {
        return UpgradeExtensions::GetRandomUpgrades(progress, profile, count, source, *library, random);
    }
    void FixedSets(std::vector<std::vector<int>> sets) {
        for (auto& ids : sets) library->fixedUpgrades->emplace_back(LibFixedUpgrades{std::move(ids)});
    }

    engine::Random random{42};
    LibAbGroup group;
    const LibUpgrade* a = nullptr;
    const LibUpgrade* b = nullptr;
    const LibUpgrade* c = nullptr;
};

}  // namespace

TEST_F(UpgradeDrawTest, CopiesAddUpTheirWeightsAndNoUpgradeIsOfferedTwice) {
    constexpr int DRAWS = 4000;
    int aFirst = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const auto offer = Draw(2);
        ASSERT_EQ(offer.size(), 2u);
        EXPECT_NE(offer[0], offer[1]);
        EXPECT_TRUE(std::find(offer.begin(), offer.end(), c) == offer.end());  // the angel's own
        aFirst += offer[0] == a ? 1 : 0;
    }
    // Two copies of weight 5 against one of 10: an even chance.
    EXPECT_NEAR(static_cast<double>(aFirst) / DRAWS, 0.5, 0.04);
    EXPECT_EQ(Draw(5).size(), 2u);  // the pool holds only two upgrades of the source
}

TEST_F(UpgradeDrawTest, TheSourceBitsChooseTheUpgrades) {
    EXPECT_EQ(Draw(3, UpgradeSourceType::ANGEL_FIRST), (std::vector<const LibUpgrade*>{c}));
    EXPECT_EQ(Draw(1, UpgradeSourceType::ANGEL_SECOND), (std::vector<const LibUpgrade*>{c}));
    EXPECT_TRUE(Draw(3, UpgradeSourceType::NONE).empty());
}

TEST_F(UpgradeDrawTest, AnAbValueOfExactlyOneDrawsByTutorialWeights) {
    struct Case {
        int runs;
        bool tutorialWeights;
    };
    // Runs index the group's values [1, 2]; past them the default 2 holds.
    for (const Case& it : {Case{0, true}, Case{1, false}, Case{7, false}}) {
        profile.dungeons()->runs = it.runs;
        int aDrawn = 0;
        for (int draw = 0; draw < 200; ++draw) aDrawn += Draw(1) == std::vector<const LibUpgrade*>{a} ? 1 : 0;
        if (it.tutorialWeights)
            EXPECT_EQ(aDrawn, 0) << it.runs;  // A's tutorial weight is 0
        else
            EXPECT_GT(aDrawn, 50) << it.runs;
    }
    // A group without the coefficient, or no group, also means tutorial weights.
    group.coefs->clear();
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Draw(1), (std::vector<const LibUpgrade*>{b}));
    profile.RemoveAb();
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Draw(1), (std::vector<const LibUpgrade*>{b}));
}

TEST_F(UpgradeDrawTest, TheDrawStopsWhenWhatIsLeftWeighsNothing) {
    profile.dungeons()->runs = 0;  // tutorial weights: A weighs 0
    EXPECT_EQ(Draw(3), (std::vector<const LibUpgrade*>{b}));
    progress.dungeonProgress()->upgradesPool.clear();
    EXPECT_TRUE(Draw(3).empty());
}

TEST_F(UpgradeDrawTest, TheFirstDungeonDrawsOfferTheFixedSetsWhateverThePoolHolds) {
    FixedSets({{3, 1}, {99, 2}});
    progress.dungeonProgress()->upgradesPool.clear();
    EXPECT_EQ(Draw(1, UpgradeSourceType::ANGEL_FIRST), std::vector<const LibUpgrade*>{});  // angels draw
    EXPECT_EQ(profile.tutorial()->fixedUpgradeIndex, 0);

    EXPECT_EQ(Draw(1), (std::vector<const LibUpgrade*>{c, a}));  // whatever count asks
    EXPECT_EQ(profile.tutorial()->fixedUpgradeIndex, 1);
    EXPECT_EQ(Draw(3), (std::vector<const LibUpgrade*>{b}));  // an unknown id offers nothing
    EXPECT_EQ(profile.tutorial()->fixedUpgradeIndex, 2);
    EXPECT_TRUE(Draw(3).empty());  // the sets are used up: the empty pool draws
    EXPECT_EQ(profile.tutorial()->fixedUpgradeIndex, 2);
}
