// The life of objects and behaviours: when each callback runs, and in what order.

#include "WorldFixture.h"

namespace engine::testing {
namespace {

class LifeTest : public WorldTest {};

/// A behaviour whose settings an Init wires; OnCreate records what it found.
class Popup : public Behaviour {
public:
    void Init(int value) { setting = value; }
    int setting = 0;
    // -1 means OnCreate has not run, while 0 would mean it ran before Init.
    int seenAtCreate = -1;

protected:
    void OnCreate() override { seenAtCreate = setting; }
};

TEST_F(LifeTest, InitOnAnInactiveObjectComesBeforeOnCreate) {
    GameObject& object = Root("popup");
    // Put to sleep before the behaviour is added. On an active object OnCreate would run inside
    // AddBehaviour, and Init would come too late.
    object.SetActive(false);
    Popup& popup = object.AddBehaviour<Popup>();
    Record(object, "popup");
    popup.Init(42);
    // Take hands over the lines written since the last Take and clears them, so each check sees
    // only what its own step caused.
    EXPECT_TRUE(Take().empty());

    object.SetActive(true);
    EXPECT_EQ(popup.seenAtCreate, 42);
    EXPECT_EQ(Take(), (Lines{"popup create", "popup enable"}));

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"popup disable", "popup enable"})) << "OnCreate runs once";
}

TEST_F(LifeTest, AddingToAnActiveObjectRunsCreateAndEnableAtOnce) {
    GameObject& object = Root();
    // No frame has to run: both callbacks are done when Record returns.
    Recorder& recorder = Record(object, "a");
    EXPECT_EQ(Take(), (Lines{"a create", "a enable"}));
    EXPECT_TRUE(recorder.isActiveAndEnabled());
}

TEST_F(LifeTest, ChildrenWakeWithTheirParentParentsFirst) {
    GameObject& parent = Root("parent");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("child");
    GameObject& hidden = parent.CreateChild("hidden");
    hidden.SetActive(false);
    Record(parent, "parent");
    Record(child, "child");
    Record(hidden, "hidden");
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own switch is on; it sleeps only because its parent does.
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    // The parent finishes both callbacks before the child starts its first. The hidden child has
    // its own switch off, so it adds no lines.
    EXPECT_EQ(Take(), (Lines{"parent create", "parent enable", "child create", "child enable"}));
    EXPECT_FALSE(hidden.activeInHierarchy()) << "a page that starts hidden stays asleep";

    parent.SetActive(false);
    // The hidden child was never enabled, so it has nothing to disable.
    EXPECT_EQ(Take(), (Lines{"parent disable", "child disable"}));
}

TEST_F(LifeTest, DisabledBehaviourIsCreatedButNotEnabled) {
    GameObject& object = Root();
    object.SetActive(false);
    Recorder& recorder = Record(object, "a");
    recorder.enabled(false);
    object.SetActive(true);
    // Waking the object creates even a disabled behaviour, but enabling and updates wait until it
    // is switched on.
    EXPECT_EQ(Take(), (Lines{"a create"}));
    Frames(1);
    EXPECT_EQ(recorder.updates, 0);

    recorder.enabled(true);
    EXPECT_EQ(Take(), (Lines{"a enable"}));
    Frames(1);
    EXPECT_EQ(recorder.updates, 1);
}

TEST_F(LifeTest, TemplateSettingsAreWiredBeforeAnyCallback) {
    // The builder runs inside Instantiate while the new object still sleeps, so behaviours can be
    // added and wired in any order.
    world.templates().Register("panel", [&](GameObject& root) {
        Popup& popup = root.AddBehaviour<Popup>();
        Record(root, "root");
        GameObject& body = root.CreateChild("body");
        Record(body, "body");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the template is being built";
        // Comes last in the build and still reaches OnCreate in time, as the 7 found there shows.
        popup.Init(7);
    });
    GameObject* panel = world.templates().Instantiate("panel", Root("canvas"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Get<Popup>()->seenAtCreate, 7);
    EXPECT_EQ(Take(), (Lines{"root create", "root enable", "body create", "body enable"}));
    // An unknown name gives null and builds nothing.
    EXPECT_EQ(world.templates().Instantiate("nothing", world.bootScene()), nullptr);
}

TEST_F(LifeTest, NestedTemplatesWakeTogetherAfterTheOuterBuild) {
    world.templates().Register("cell", [&](GameObject& root) { Record(root, "cell"); });
    world.templates().Register("grid", [&](GameObject& root) {
        Record(root, "grid");
        // The inner template is finished here, but its root hangs under the sleeping grid, so the
        // cell can't wake before the grid does.
        world.templates().Instantiate("cell", root);
        EXPECT_TRUE(journal.empty());
    });
    world.templates().Instantiate("grid", world.bootScene());
    EXPECT_EQ(Take(), (Lines{"grid create", "grid enable", "cell create", "cell enable"}));
}

TEST_F(LifeTest, UpdatesRunByOrderThenByEnabling) {
    // Created with the highest order first, so neither creation order nor its reverse gives the
    // expected result.
    for (auto [label, order] : {std::pair{"bootstrap", 10}, {"dungeon", -10}, {"other", 0}}) {
        Record(Root(), label, order).journalUpdates = true;
    }
    // Drops the create and enable lines, leaving only updates for the check.
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"dungeon update", "other update", "bootstrap update"}));
}

/// Destroys another object from its Update.
class Destroyer : public Behaviour {
public:
    explicit Destroyer(GameObject& target) : _target(target) {}

protected:
    void Update() override { _target.Destroy(); }

private:
    // A plain reference, not a weak handle. The target must still exist at every Update, so a test
    // may run only the frame in which it is destroyed.
    GameObject& _target;
};

TEST_F(LifeTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject& victim = Root("victim");
    // Order 1 comes after the Destroyer's default order, so the victim is already marked when its
    // own turn to update comes. Its update line shows that Destroy leaves the current frame alone.
    Record(victim, "victim", 1).journalUpdates = true;
    GameObject& child = victim.CreateChild("child");
    Record(child, "child", 1).journalUpdates = true;
    Root("killer").AddBehaviour<Destroyer>(victim);
    const Weak<GameObject> handle = victim.handle();
    Take();

    int seenDuringPhysics = 0;
    // Physics comes after the updates, so the handle is tested between the Destroy call and the
    // actual destruction.
    world.stages().Add(FrameStage::Physics, "probe", [&] { seenDuringPhysics += handle ? 1 : 0; });
    Frames(1);
    EXPECT_EQ(seenDuringPhysics, 1) << "the object lives on until the present stage";
    // The whole tree is disabled before anything in it is destroyed, so a parent's OnDestroy never
    // runs ahead of its child's OnDisable.
    EXPECT_EQ(Take(), (Lines{"victim update", "child update", "victim disable", "child disable",
                             "victim destroy", "child destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.bootScene().FindRoot("victim"), nullptr);
}

TEST_F(LifeTest, AServiceCallbackHoldingAWeakHandleFindsItsListenerGone) {
    GameObject& screen = Root("screen");
    Popup& popup = screen.AddBehaviour<Popup>();
    const Weak<Popup> listener = WeakOf(popup);
    // Captures the weak handle by value, as a callback that may outlive the screen has to. A
    // captured reference to the popup would dangle after the destruction below.
    auto purchaseFinished = [listener](int value) {
        if (Popup* alive = listener.get()) alive->Init(value);
    };
    purchaseFinished(3);
    EXPECT_EQ(popup.setting, 3);
    screen.Destroy();
    Frames(1);
    EXPECT_FALSE(listener);
    purchaseFinished(4);  // reaches nothing, and touches no freed memory
}

TEST_F(LifeTest, OnDestroyOnlyForWhatWasCreated) {
    GameObject& sleeper = Root("sleeper");
    sleeper.SetActive(false);
    // Added while the object sleeps, so OnCreate never runs, and neither OnDisable nor OnDestroy
    // is owed.
    Record(sleeper, "sleeper");
    sleeper.Destroy();
    sleeper.Destroy();  // twice is harmless
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifeTest, DestroyingADescendantAndItsAncestorInOneFrameIsSafe) {
    GameObject& parent = Root("parent");
    GameObject& child = parent.CreateChild("child");
    Record(child, "child");
    Take();
    // The child is marked twice, once by itself and once through its parent, yet each of its
    // callbacks must appear only once.
    child.Destroy();
    parent.Destroy();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"child disable", "child destroy"}));
    EXPECT_EQ(world.bootScene().rootCount(), 0u);
}

class LifeSceneTest : public LifeTest {
protected:
    LifeSceneTest() {
        // Registering only stores the builder; it runs when a load is carried out.
        world.RegisterScene("Dungeon", [this](Scene& scene) {
            GameObject& controllerObject = scene.CreateRoot("controller");
            Recorder& controller = Record(controllerObject, "controller");
            // Names the behaviour that is held back until the rest of the scene has woken.
            scene.controller(&controller);
            Record(scene.CreateRoot("hud"), "hud");
            Record(controllerObject.CreateChild("camera"), "camera");
        });
    }
};

TEST_F(LifeSceneTest, LoadCompletesOnALaterFrameWithTheControllerCreatedLast) {
    SceneOperation load = world.LoadSceneAsync("Dungeon");
    // The request is only queued; the scene appears during a later frame.
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(world.FindScene("Dungeon"), nullptr);
    Frames(1);
    EXPECT_TRUE(load.isDone());
    ASSERT_NE(world.FindScene("Dungeon"), nullptr);
    // The camera is a child of the controller's object and still wakes first, an exception to the
    // parents first rule. The controller can therefore count on everything else being ready in its
    // OnCreate.
    EXPECT_EQ(Take(), (Lines{"camera create", "camera enable", "hud create", "hud enable",
                             "controller create", "controller enable"}));
    EXPECT_NE(world.FindScene("Dungeon")->controller(), nullptr);
}

TEST_F(LifeSceneTest, UnloadRunsEveryOnDisableBeforeAnyOnDestroyAndKeepsTheBootScene) {
    Record(Root("service"), "service");
    world.LoadSceneAsync("Dungeon");
    Frames(1);
    Take();

    SceneOperation unload = world.UnloadSceneAsync("Dungeon");
    // Unloading the boot scene is ignored. The service adds no lines below, so it was not even
    // disabled.
    world.UnloadSceneAsync("Boot");
    Frames(1);
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(world.FindScene("Dungeon"), nullptr);
    // Both passes go through the tree in the same order, each root followed by its children.
    EXPECT_EQ(Take(), (Lines{"controller disable", "camera disable", "hud disable", "controller destroy",
                             "camera destroy", "hud destroy"}));
    EXPECT_NE(world.FindScene("Boot"), nullptr);
    EXPECT_NE(world.bootScene().FindRoot("service"), nullptr);
}

TEST_F(LifeSceneTest, AnUnknownSceneCompletesWithNothingLoaded) {
    SceneOperation load = world.LoadSceneAsync("Nowhere");
    Frames(1);
    // The operation completes although nothing was loaded, so code waiting on it doesn't wait for
    // ever. The boot scene is the one that remains.
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(world.sceneCount(), 1u);
}

TEST_F(LifeSceneTest, ReparentingIntoAnotherSceneMovesTheObjectWithIt) {
    world.LoadSceneAsync("Dungeon");
    Frames(1);
    GameObject& keeper = Root("keeper");
    GameObject& camera = *world.FindScene("Dungeon")->FindRoot("controller")->FindChild("camera");
    // The new parent is in the boot scene, so the camera now belongs there and must survive the
    // unload.
    camera.SetParent(&keeper);
    EXPECT_EQ(&camera.scene(), &world.bootScene());
    Take();
    world.UnloadSceneAsync("Dungeon");
    Frames(1);
    // No camera lines: moving it out of the scene spared it both callbacks.
    EXPECT_EQ(Take(), (Lines{"controller disable", "hud disable", "controller destroy", "hud destroy"}));
    EXPECT_EQ(keeper.FindChild("camera"), &camera);
}

TEST_F(LifeTest, WorldTearDownDisablesEverythingBeforeDestroying) {
    // A second world on the heap, so the test can choose the moment it ends. It shares the
    // fixture's clock and random.
    auto other = std::make_unique<World>(
        WorldContext{.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    other->LoadBootScene("Boot");
    GameObject& a = other->bootScene().CreateRoot("a");
    a.AddBehaviour<Recorder>(journal, "a");
    other->bootScene().CreateRoot("b").AddBehaviour<Recorder>(journal, "b");
    Take();
    // The callbacks run inside the world's destructor and write to the fixture's journal, which
    // outlives it.
    other.reset();
    EXPECT_EQ(Take(), (Lines{"a disable", "b disable", "a destroy", "b destroy"}));
}

TEST_F(LifeTest, FindActiveObjectSkipsSleepingOnes) {
    // The sleeping object is created first and is a root, so a search that ignored activity could
    // easily return it. The expected one sits a level deeper.
    GameObject& hidden = Root("menu");
    hidden.SetActive(false);
    GameObject& shown = Root("holder").CreateChild("menu");
    EXPECT_EQ(world.FindActiveObject("menu"), &shown);
    EXPECT_EQ(world.FindActiveObject("nothing"), nullptr);
}

TEST_F(LifeTest, ObjectsCannotMoveUnderTheirOwnDescendants) {
    GameObject& parent = Root("parent");
    GameObject& child = parent.CreateChild("child");
    // The move is refused and both links stay as they were. Accepting it would close a loop cut
    // off from the scene.
    parent.SetParent(&child);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.parent(), nullptr);
}

}  // namespace
}  // namespace engine::testing
