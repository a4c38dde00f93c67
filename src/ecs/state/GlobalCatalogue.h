#pragma once
/// The Global context's components (see ecs/ComponentLookup.h); the structs are in
/// GlobalComponents.h. The order of the lines is free: indices come from the class names.

#define GLOBAL_COMPONENTS(C, E, EP)                            \
    E(BadgeRefresh, badgeRefresh, UNIQUE)                      \
    C(Bootstrap, bootstrap, UNIQUE)                            \
    C(Cheats, cheats, UNIQUE)                                  \
    C(Game, game, UNIQUE)                                      \
    C(IapPurchase, iapPurchase, DATA)                          \
    E(Language, language, UNIQUE)                              \
    C(Languages, languages, UNIQUE)                            \
    C(LevelPrefab, levelPrefab, UNIQUE)                        \
    E(LevelState, levelState, UNIQUE)                          \
    C(Library, library, UNIQUE)                                \
    E(Loading, loading, UNIQUE)                                \
    C(Localization, localization, UNIQUE)                      \
    E(MainMenuTab, mainMenuTab, UNIQUE)                        \
    C(Prefabs, prefabs, UNIQUE)                                \
    C(SceneAction, sceneAction, DATA)                          \
    C(Scene, scene, DATA)                                      \
    E(SceneState, sceneState, UNIQUE)                          \
    E(ShopRefresh, shopRefresh, UNIQUE)                        \
    C(Time, time, UNIQUE)                                      \
    C(TimePause, timePause, UNIQUE_FLAG)                       \
    E(TimeScale, timeScale, UNIQUE)                            \
    C(TutorialHighlightEnd, tutorialHighlightEnd, UNIQUE_FLAG) \
    C(TutorialNextStep, tutorialNextStep, UNIQUE_FLAG)         \
    C(TutorialRewardTake, tutorialRewardTake, UNIQUE_FLAG)     \
    E(Waiting, waiting, UNIQUE)
