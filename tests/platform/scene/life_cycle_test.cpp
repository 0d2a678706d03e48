/*
 * Checks when component callbacks run, what destruction leaves behind, and how routines wait and
 * end. Probe components append a line to a shared trace on each callback, and the tests compare
 * that trace after stepping the world with Frames. The fixture registers two probe types and
 * empties the trace, so each test starts from nothing.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/scene/describe.h"
#include "support/captured_log.h"
#include "support/test_scene.h"

namespace vf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> trace;

// Each order makes a distinct component type. Only orders 0 and -1 are registered for use in YAML,
// as Probe and EarlyProbe.
template <int kOrder>
struct Probe : Component {
    static void Describe(Schema<Probe>& s) { s.Name(kOrder == 0 ? "Probe" : "EarlyProbe"); }

    int Order() const override { return kOrder; }
    void Note(const std::string& what) const { trace.push_back(Owner().name + " " + what); }
    void OnWake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    // An owner tagged faulty asks for a Probe<5>, which no object here has, so the update fails
    // instead of leaving a note.
    void OnUpdate() override { Owner().tag == "faulty" ? Get<Probe<5>>()->Note("") : Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct LifeCycle : testing::Test, TestScene {
    LifeCycle() {
        Registry::Add<Probe<0>, Probe<-1>>();
        trace.clear();
    }
};

// Counts before its first wait, so starting it already adds one.
Routine Count(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

Task<int> Halve(int number) {
    co_await Seconds(0.1);
    if (number % 2) throw std::runtime_error("odd");
    co_return number / 2;
}

// A failed Halve throws out of the await before the assignment, so the number keeps its last value
// and the routine ends.
Routine HalveAway(int* number) {
    for (;;) *number = co_await Halve(*number);
}

TEST_F(LifeCycle, WakesPrecedeStartsAndEachGoesByOrder) {
    Add("{name: a, Probe: {}, children: [{name: b, EarlyProbe: {}}, {name: c, active: false, Probe: {}}]}");
    Frames();
    EXPECT_THAT(trace,
                ElementsAre("b wake", "a wake", "b start", "a start", "b update", "a update", "b late", "a late"));

    trace.clear();
    // Waking happens inside SetActive, while the start waits for a frame, so only the wake is in
    // the trace.
    World::Find("c")->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("c wake"));
}

TEST_F(LifeCycle, ADestroyedObjectIsGoneAtOnceAndItsSlotFoolsNoOne) {
    Object& parent = Add("{name: a, children: [{name: b, Probe: {}}]}");
    const Ref<Object> child = parent.Find("b");
    const Ref<Component> probe = child->Get<Component>();
    child->Destroy();
    // Created right after b is gone, c may take over b's slot; the old references must still read
    // as empty. It is disabled before any frame, so it never starts.
    Object::Create("c", parent).Add<Probe<0>>().SetEnabled(false);

    EXPECT_FALSE(child || probe || parent.Find("b"));
    EXPECT_THROW(child->SetActive(true), std::logic_error);
    Frames();
    EXPECT_THAT(trace, ElementsAre("b wake", "b disable", "b destroy", "c wake", "c disable"));
}

TEST_F(LifeCycle, NothingComesBackFromDestruction) {
    struct Litterer : Component {
        void OnDestroy() override { Object::Create("litter"); }
    };
    Object& gone = Add("{name: gone}");
    // The calls that follow use the destroyed object on purpose: neither may attach it to the root
    // again.
    gone.Destroy();
    gone.SetSiblingIndex(0);
    gone.KeepAcrossScenes();
    Add("{name: last}").Add<Litterer>();
    // False spares objects marked to be kept. The litter is created while the clear is under way
    // and has to go too.
    World::Clear(false);
    EXPECT_FALSE(World::Find("litter"));
    EXPECT_THAT(World::Root().Children(), testing::Not(testing::Contains(&gone)));
}

TEST_F(LifeCycle, AFailureEndsOnlyItsOwnCallback) {
    const CapturedLog log;
    Add("{name: a, children: [{name: b, tag: faulty, Probe: {}}, {name: c, Probe: {}}]}");
    Frames();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("a/b/Probe")));
    // The late note from b shows that a failed update does not stop the object's later callbacks.
    EXPECT_THAT(trace, testing::IsSupersetOf({"c update", "b late"}));
}

TEST_F(LifeCycle, ReparentingCanKeepThePlaceInTheWorld) {
    Object& frame = Add("{name: frame, at: [1, 2, 3], rotation: 90, scale: 2, children: [{name: dot, at: [1, 0, 1]}]}");
    Object& dot = frame.Child("dot");
    // Scaled by 2 and turned by 90 degrees, the offset (1, 0) becomes (0, 2), giving (1, 4). Depth
    // is only added: 3 + 1 = 4.
    EXPECT_LT(glm::distance(dot.Position(), Vec3(1, 4, 4)), 1e-5);
    dot.KeepAcrossScenes();
    frame.SetLocalPosition(Vec2(9));
    World::Clear(false);
    EXPECT_LT(glm::distance(World::Find("dot")->Position(), Vec3(1, 4, 4)), 1e-5);
    EXPECT_FALSE(World::Find("frame"));
}

TEST_F(LifeCycle, RoutinesRunToTheirFirstWaitAndEndWithTheirOwner) {
    Component& owner = *Add("{Probe: {}}").Get<Component>();
    int stopped = 0, orphaned = 0;
    const RoutineHandle handle = owner.Start(Count(&stopped));
    owner.Start(Count(&orphaned));
    EXPECT_EQ(stopped, 1);

    Frames(2);
    handle.Stop();
    Frames(2);
    owner.Owner().SetActive(false);
    owner.Owner().SetActive(true);
    Frames(2);
    // One count at the start and two frames make 3 before the stop. The other runs two frames
    // more, to 5, and reactivating its owner does not revive it.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(orphaned, 5);
}

TEST_F(LifeCycle, TasksPassResultsAndFailuresUpAndWaitInScaledTime) {
    int number = 12;
    const RoutineHandle handle = Routines::Start(HalveAway(&number));
    Time::scale = 0;
    Frames(60);
    EXPECT_EQ(number, 12);

    Time::scale = 1;
    Frames(60);
    // 12 becomes 6, then 3, and halving 3 throws. At scale 0 not even the first wait ended.
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace vf
