/*
 * Checks the life of scenes, objects, components and routines, the copying of prefabs and the
 * arithmetic of transforms. Probe appends each life-cycle call to the shared trace, and the tests
 * compare that trace with the exact order they expect. TakeTrace empties it, so a check sees just
 * what happened since. Scenes and prefabs are JSON texts put into Files before the load that reads
 * them.
 */
#include "engine/engine_test.h"
#include "engine/scene/register_components.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

// Writes down what happens to it, and lets the test hook into it.
class Probe : public Component {
public:
    Ref<Object> Friend;
    std::vector<Ref<Probe>> Others;
    int Number = 0;
    Action WhenUpdated, WhenDestroyed;

    void Note(std::string what) { trace.push_back(Owner().Name + " " + what); }

    // Takes the text by value: the coroutine outlives the call, and a reference to the caller's
    // temporary would dangle after the wait.
    Routine NoteAfter(Engine::Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    Routine NoteArrival(Engine::SceneLoad load) {
        co_await load;
        Note("saw it arrive");
    }
    Routine Nested() {
        co_await NoteAfter(Seconds(0.5f), "inner");
        co_await MoveTo(Owner(), {1, 0, 0}, 0.5f);
        Note("outer");
        throw std::runtime_error("boom");
    }
    Routine UnloadOwnScene() {
        co_await NextFrame();
        // Unloads the scene that holds this very probe. The code runs on to its next co_await and
        // is not resumed after that.
        Scenes::Unload(Owner().SceneName());
        Note("outlived");
        co_await NextFrame();
        Note("must not resume");
    }

protected:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Invoke(WhenUpdated); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        Invoke(WhenDestroyed);
    }

    // Names what scene texts may use: the fields as keys, Note as a button's target. A key that is
    // not listed is a fault.
    ENGINE_MEMBERS(Probe, Component, Friend, Others, Number, Note)
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Without this the key Probe in a scene text is an unknown component.
        Engine::RegisterComponents<Probe>();
        // The trace is global and would carry over from an earlier test in the same process.
        trace.clear();
    }

    Ref<Probe> StartedProbe(std::string name) {
        const Ref<Probe> probe = Object::Create(std::move(name))->Add<Probe>();
        Drive.Step();
        trace.clear();
        return probe;
    }
};

TEST_F(SceneTest, ALoadWakesThenAnnouncesThenResumesThenStarts) {
    const Ref<Probe> watcher = StartedProbe("W");
    Files["scenes/S.scene"] =
        R"([{"Name": "A", "Probe": {}, "Children": [{"Name": "Off", "Active": false, "Probe": {}}]}, {"Name": "B", "Probe": {}}])";
    Scenes::OnLoaded().Add(watcher, [](const std::string& name) { trace.push_back(name + " loaded"); });
    watcher->StartRoutine(watcher->NoteArrival(Scenes::Load("S")));
    Drive.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("A wake", "A enable", "B wake", "B enable", "S loaded", "W saw it arrive",
                                         "A start", "B start"));

    Scenes::Find("A")->Find("Off")->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("Off wake", "Off enable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = StartedProbe("A");
    probe->WhenUpdated = [probe] {
        probe->Owner().Destroy();
        probe->Note("still here");
    };
    Drive.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("A still here", "A disable", "A destroy"));

    StartedProbe("B");  // takes over the slots
    // The old Ref stays empty although B now uses the slot, and using it throws rather than
    // reaching B.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Number = 1, std::logic_error);
}

TEST_F(SceneTest, ASceneIsUnloadedAndLoadedAgainInOneCallStack) {
    const Ref<Probe> first = Load("Dialog", R"([{"Name": "D", "Probe": {}}])")->Get<Probe>();
    // Runs inside the outer Unload, when the scene is already on its way out, so the second
    // request is turned down.
    first->WhenDestroyed = [] { EXPECT_FALSE(Scenes::Unload("Dialog")); };
    // Keeps a raw pointer as well, because the Ref turns empty within Unload and throws when used.
    // The lambda is itself stored in the probe, so it too relies on the memory lasting. The newly
    // loaded probe has no such hook, so the second step does not unload it again.
    first->WhenUpdated = [raw = first.Get(), first] {
        Scenes::Unload("Dialog");
        EXPECT_FALSE(first);
        raw->Note("memory lasts");
        Scenes::Load("Dialog");
    };
    trace.clear();
    Drive.Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("D disable", "D destroy", "D memory lasts", "D wake", "D enable", "D start"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Dialog"));
}

TEST_F(SceneTest, PersistentObjectsOutliveASingleLoad) {
    const Ref<Object> kept = Load("First", R"([{"Name": "Lost"}, {"Name": "Kept"}])");
    kept->MakePersistent();
    Files["scenes/Second.scene"] = "[]";
    Scenes::Load("Second", Engine::LoadMode::Single);
    Drive.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(Scenes::Find("Lost"));
    EXPECT_EQ(Object::Create("New")->SceneName(), "Second");
}

TEST_F(SceneTest, RoutinesNestWaitAndReportTheirFailure) {
    const Ref<Probe> probe = StartedProbe("A");
    probe->StartRoutine(probe->Nested());
    probe->SetEnabled(false);
    // Half a second is 30 frames: nothing after 29, the inner note on the 30th, and 30 more for
    // the tween before the outer one. Disabling the probe does not hold its routine up.
    Drive.Step(29);
    EXPECT_THAT(TakeTrace(), ElementsAre("A disable"));
    Drive.Step(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A inner"));
    Drive.Step(30);
    EXPECT_THAT(TakeTrace(), ElementsAre("A outer"));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("routine of Probe on \"A\": boom"));
}

TEST_F(SceneTest, RoutinesDieWithTheirOwner) {
    const Ref<Probe> probe = Load("S", R"([{"Name": "A", "Probe": {}}])")->Get<Probe>();
    probe->StartRoutine(probe->UnloadOwnScene());
    // Due in the same frame as the unload, but started after it, so it is dropped before its turn.
    probe->StartRoutine(probe->NoteAfter(NextFrame(), "must not resume"));
    trace.clear();
    Drive.Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("A disable", "A destroy", "A outlived"));
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndOwnsItsMaterial) {
    // Arm is looked up below the object that names it, a dot means that object itself, and a
    // leading slash starts from the root.
    Files["base.prefab"] = R"x({"Probe": {"Friend": "Arm", "Others": ["Arm", "."], "Number": 1}, "Children": [
        {"Name": "Arm", "Probe": {}, "Mesh": {}, "Button": {"OnClick": "/:Note(clicked)"}}]})x";
    // Children are merged by name: Arm gets a new position and keeps its components, Leg is added,
    // which makes two.
    Files["more.prefab"] = R"({"Prefab": "base", "Name": "More", "Probe": {"Number": 2},
                               "Children": [{"Name": "Arm", "Position": [5, 0]}, {"Name": "Leg"}]})";
    const Ref<Object> prefab = Engine::BuiltInResources().Load<Object>("more");
    EXPECT_THAT(trace, IsEmpty()) << "templates never wake";

    const Ref<Object> first = Object::Copy(prefab);
    first->Find("Arm")->Get<Mesh>()->OwnMaterial()->SetFloat("_Alpha", 0.5f);
    // The copy is taken at 0.5, so setting the first to 0 afterwards must not reach it.
    const Ref<Object> second = Object::Copy(first);
    first->Find("Arm")->Get<Mesh>()->OwnMaterial()->SetFloat("_Alpha", 0);
    second->Name = "Second";

    const Ref<Object> arm = second->Find("Arm");
    EXPECT_EQ(second->ChildCount(), 2);
    EXPECT_EQ(arm->LocalPosition().x, 5);
    EXPECT_EQ(second->Get<Probe>()->Number, 2);
    EXPECT_TRUE(second->Get<Probe>()->Friend == arm);
    EXPECT_TRUE(second->Get<Probe>()->Others[1] == second->Get<Probe>());
    EXPECT_EQ(arm->Get<Mesh>()->OwnMaterial()->GetFloat("_Alpha"), 0.5f);
    arm->Get<Button>()->OnClick();
    EXPECT_EQ(trace.back(), "Second clicked");
}

TEST_F(SceneTest, ABrokenFileGivesOneClearFaultAndNoScene) {
    Files["loop.prefab"] = R"({"Prefab": "loop"})";
    Files["bad.png"] = "not a picture";
    const std::pair<const char*, const char*> cases[] = {
        {"[{\"Name\": ", "S.scene: malformed JSON"},
        {R"([{"Name": "A", "Porbe": {}}])", R"(object "A", Porbe: no such component)"},
        {R"([{"Name": "A", "Probe": {"Numbr": 1}}])", "Probe.Numbr: no such field"},
        {R"([{"Name": "A", "Children": [{"Name": "B", "Probe": {"Friend": "C"}}]}])",
         R"("A/B", Probe.Friend: no object "C")"},
        {R"([{"Name": "A", "Probe": {"Friend": "B"}}, {"Name": "B"}, {"Name": "B"}])", "several objects"},
        {R"([{"Name": "A", "Button": {"OnClick": "A:Fly"}}])", "lists a method Fly"},
        {R"([{"Prefab": "loop"}])", "includes itself"},
        {R"([{"Name": "A", "Image": {"Picture": "bad"}}])", "bad.png: not a PNG"},
        {R"([{"Name": "A", "Image": {"Picture": "art/../art/ui/white"}}])", "no resource"},
    };
    for (const auto& [scene, message] : cases) {
        Load("S", scene);
        EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr(message)));
        EXPECT_FALSE(Scenes::IsLoaded("S"));
    }
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, TransformsComposeAndInvert) {
    const Ref<Object> parent = Object::Create("Parent"), child = Object::Create("Child", parent);
    parent->SetPosition({10, 0, 0});
    parent->SetLocalAngles({0, 0, 90});
    parent->SetLocalScale(Vec3(2));
    child->SetLocalPosition({5, 0, 0});
    auto distance = [](Vec3 a, Vec3 b) { return glm::distance(a, b); };
    // Scale, turn, then shift: (5, 0) becomes (10, 0), then (0, 10), then (10, 10).
    EXPECT_LT(distance(child->Position(), {10, 10, 0}), 1e-3f);
    EXPECT_LT(distance(parent->ToLocal({10, 10, 0}), {5, 0, 0}), 1e-3f);

    child->SetAngles({20, 130, 300});
    child->SetParent(nullptr, Engine::Keep::World);
    EXPECT_LT(distance(child->Angles(), {20, 130, 300}), 1e-2f);
    // With no parent left, the scale that came from it has to become the child's own.
    EXPECT_LT(distance(child->LocalScale(), Vec3(2)), 1e-3f);
    // The offset from the pivot is (0, 10); a quarter turn makes it (-10, 0), which lands on the
    // origin.
    child->RotateAround({10, 0, 0}, {0, 0, 1}, 90);
    EXPECT_LT(distance(child->Position(), {0, 0, 0}), 1e-3f);
}

}  // namespace
