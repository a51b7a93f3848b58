/*
 * Pins down the order in which components, scenes, events and pooled objects are woken, updated
 * and destroyed, and how poses follow their parents. Probes append their callbacks to one shared
 * string, and a test compares that string with the exact sequence it expects. Setup noise is
 * dropped by taking the trace before the part under test. Destroy and scene loads take effect
 * during a later Step, whereas DestroyNow acts at once, so the place of each Step matters to the
 * expected text.
 */
#include "engine/core/object_pool.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace carbox {
namespace {

// Shared by the tests in this file, so whatever one leaves here would show up in the next.
std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

/// Writes each callback to the trace, after its name.
struct Probe : Component {
  explicit Probe(std::string probeName = "") : name(std::move(probeName)) {}

  void Awake() override { Note("awake", onAwake); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update", onUpdate); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy", onDestroy); }

  // The name is written before the action runs, so callbacks set off by the action appear after it
  // in the trace.
  void Note(const char* callback, const Action& then = {}) {
    trace += name + "." + callback + " ";
    if (then) then();
  }

  std::string name;
  Action onAwake, onUpdate, onDestroy;
};

using LifeCycle = WorldTest;

TEST_F(LifeCycle, AFrameRunsInTheDocumentedOrder) {
  class Everything : public Probe {
    // Replaces the probe's own Start, which is why no ".start" is traced. The first Step runs the
    // routine up to NextFrame, and the traced frame resumes it.
    void Start() override { StartRoutine(Waits()); }
    void FixedUpdate() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
    Routine Waits() {
      co_await NextFrame();
      Note("routine");
      // The new component wakes and starts within this frame, but the update pass is already over,
      // so no "new.update" follows.
      Object().Add<Probe>("new");
      // Destruction waits for the end of the frame, so the routine still gets past EndOfFrame
      // below.
      Destroy(*this);
      co_await EndOfFrame();
      Note("endOfFrame");
    }
  };
  Probe& probe = Spawn<Everything>();
  Step();
  // Subscriptions last no longer than their owner, so these end with the test.
  Tracked owner;
  World::On(Phase::DrawScene).Subscribe(owner, [&] { probe.Note("draw"); });
  World::On(Phase::Commit).Subscribe(owner, [] { trace += "commit"; });
  TakeTrace();
  world.Step(kFrame, true);
  EXPECT_EQ(TakeTrace(),
            ".fixed .update .routine new.awake new.enable new.start .late .draw .endOfFrame .disable .destroy commit");
}

TEST_F(LifeCycle, QuittingIsAnnouncedOnceBeforeTheCommitOfTheFrameThatAsksForIt) {
  struct Leaver : Probe {
    void OnApplicationQuit() override { Note("quit"); }
  };
  Probe& probe = Spawn<Leaver>();
  Step();
  Tracked owner;
  World::On(Phase::Commit).Subscribe(owner, [] { trace += "commit "; });
  probe.onUpdate = [] { World::Quit(); };
  TakeTrace();
  Step();
  EXPECT_EQ(TakeTrace(), ".update .quit commit ");
  // With no new request in this frame, a second "quit" could only come from the old one.
  probe.onUpdate = {};
  Step();
  EXPECT_EQ(TakeTrace(), ".update commit ") << "announced once";
}

TEST_F(LifeCycle, ATemplateWakesCompleteAndAnInactivePartWaits) {
  // The object sleeps while this function builds it. That is why the name set after Add already
  // appears in "a.awake".
  GameObject& root = Instantiate(Prefab("Things/Thing", [](GameObject& object) {
    object.Add<Probe>().name = "a";
    GameObject& child = object.AddChild("Child");
    child.Add<Probe>("b");
    child.SetActive(false);
    object.Add<Probe>("off").SetEnabled(false);
  }));
  EXPECT_EQ(root.Name(), "Thing");
  // A disabled component still wakes, but one on an inactive object does not wake until the object
  // is activated.
  EXPECT_EQ(TakeTrace(), "a.awake a.enable off.awake ");
  // The two are "a" and "off": a disabled component counts, one on an inactive object does not.
  EXPECT_EQ(root.GetAllInChildren<Probe>().size(), 2u);
  EXPECT_EQ(root.GetAllInChildren<Probe>(Inactive::Include).size(), 3u);

  root.Child(0)->SetActive(true);
  EXPECT_EQ(TakeTrace(), "b.awake b.enable ");
  Step();
  // Both starts come before the first update.
  EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");
  root.SetActive(false);
  root.SetActive(true);
  Step();
  // Reactivation enables again but repeats neither awake nor start.
  EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable a.update b.update ");
}

TEST_F(LifeCycle, AComponentThatHidesItselfWhileWakingIsNeverEnabled) {
  GameObject& object = GameObject::Create("Panel");
  // AddWith runs this setup before Awake, so the action is in place in time. Since the probe was
  // never enabled, no disable is traced either.
  object.AddWith<Probe>([&](Probe& probe) { probe.onAwake = [&] { object.SetActive(false); }; });
  Step();
  EXPECT_EQ(TakeTrace(), ".awake ");
}

TEST_F(LifeCycle, HandlesHoldUntilTheFrameEndsAndNeverSeeASuccessor) {
  const Ref<Probe> probe = Spawn<Probe>();
  const Ref<GameObject> child = probe->Object().AddChild("Child");
  // A child's handle must still hold while its parent's OnDestroy runs.
  probe->onDestroy = [&] { EXPECT_TRUE(child); };
  Destroy(probe->Object());
  EXPECT_TRUE(probe);
  Step();
  // New probes might take over the freed storage, and the old handle must not point to one of
  // them.
  for (int i = 0; i < 5; ++i) Spawn<Probe>();
  EXPECT_EQ(probe.Get(), nullptr);
  EXPECT_FALSE(child);
}

TEST_F(LifeCycle, ObjectsMayBeDestroyedFromInsideTheirOwnCallbacks) {
  Probe& first = Spawn<Probe>("a");
  Probe& second = first.Object().AddChild("Child").Add<Probe>("b");
  Spawn<Probe>("c");
  Step();
  TakeTrace();
  // The child is destroyed during its parent's update, and its OnDestroy then destroys the parent,
  // whose update is still running. The loop must skip "b" and still reach "c", the one object
  // left.
  first.onUpdate = [&] { DestroyNow(second.Object()); };
  second.onDestroy = [&] { DestroyNow(first.Object()); };
  Step();
  EXPECT_EQ(TakeTrace(), "a.update b.disable b.destroy a.disable a.destroy c.update ");
  EXPECT_EQ(World::ObjectCount(), 1u);
}

// A holder warned of its destruction, from above it, before anything is disabled, may send a child elsewhere.
TEST_F(LifeCycle, AComponentWarnedOfItsDestructionMayKeepAChild) {
  struct Holder : Probe {
    using Probe::Probe;
    void OnDestroying() override { Note("destroying", onDestroying); }
    Action onDestroying;
  };
  GameObject& top = GameObject::Create("Top");
  Holder& holder = top.AddChild("Holder").Add<Holder>("holder");
  const Ref<GameObject> kept = holder.Object().AddChild("Kept"), shelter = GameObject::Create("Shelter");
  kept->Add<Probe>("kept");
  holder.Object().AddChild("Lost").Add<Probe>("lost");
  // Moving the child here takes it out of the doomed tree before the disabling starts, so the
  // trace shows neither disable nor destroy for "kept".
  holder.onDestroying = [&] { kept->SetParent(shelter.Get()); };
  Step();
  TakeTrace();
  Destroy(top);
  Step();
  EXPECT_EQ(TakeTrace(),
            "holder.update kept.update lost.update "
            "holder.destroying holder.disable lost.disable holder.destroy lost.destroy ");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Parent(), shelter.Get());
  EXPECT_TRUE(kept->ActiveInHierarchy());
  // This also ends the kept probe, whose callbacks would otherwise stay in the shared trace.
  DestroyNow(*shelter);
  TakeTrace();
}

TEST_F(LifeCycle, AnEventCallsASnapshotOfItsLivingSubscribers) {
  Event<int> event;
  Tracked steady;
  auto brief = std::make_unique<Tracked>();
  // The handler changes the event while being called. The dead subscriber is skipped, and the
  // replacement, not part of the snapshot, first hears the second call. The handler must also
  // outlive its own Unsubscribe, as it goes on to use what it captured.
  event.Subscribe(steady, [&](int) {
    trace += "first ";
    brief.reset();
    event.Unsubscribe(steady);
    event.Subscribe(steady, [](int value) { trace += std::to_string(value); });
  });
  event.Subscribe(*brief, [](int) { trace += "dead "; });
  event(1);
  event(2);
  EXPECT_EQ(TakeTrace(), "first 2");
}

TEST_F(LifeCycle, ASceneSwapEndsTheOldSceneAndKeepsPersistentObjects) {
  Scenes::Register("Next", [](SceneBuilder& scene) {
    // Setting onAwake after Add works because nothing wakes until the whole scene is built. For
    // the same reason "A" can find "B", which is added after it.
    scene.Add("A").Add<Probe>("a").onAwake = [] { EXPECT_TRUE(GameObject::Find("B")); };
    scene.Add("B").Add<Probe>("b");
  });
  Spawn<Probe>("old");
  const Ref<GameObject> kept = GameObject::Create("Kept");
  KeepAcrossScenes(*kept);
  Step();
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  // The swap is deferred: the old scene gets one more update before it is destroyed.
  Scenes::Load("Next");
  TakeTrace();
  Step(2);
  EXPECT_EQ(TakeTrace(),
            "old.update old.disable old.destroy a.awake a.enable b.awake b.enable a.start b.start a.update b.update ");
  EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, ABackgroundLoadIsSpreadOverFramesAndWaitsToBeLetIn) {
  Scenes::Register("Big", [](SceneBuilder& scene) {
    for (int i = 0; i < 9; ++i) scene.Later([](SceneBuilder& later) { later.Add("Piece"); });
  });
  const auto load = Scenes::LoadAsync("Big");
  load->allowActivation = false;
  Step(5);
  // The builder and its nine later parts make ten pieces of work. At one a frame, five frames
  // reach half of kBuilt.
  EXPECT_NEAR(load->progress, SceneLoad::kBuilt / 2, 1e-4);
  Step(20);
  // Progress stops at kBuilt however many frames pass, and the finished pieces stay hidden from
  // Find until activation is allowed.
  EXPECT_EQ(load->progress, SceneLoad::kBuilt);
  EXPECT_FALSE(GameObject::Find("Piece"));
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(GameObject::ActiveRoots().size(), 9u);
}

// Its handlers may prepare what it draws while the loading screen is still up, rather than in its first frame.
TEST_F(LifeCycle, ABackgroundLoadShowsItsWholeSceneAsleepAFrameBeforeItComesIn) {
  Scenes::Register("Big", [](SceneBuilder& scene) {
    scene.Add("Ground").AddChild("Hidden", kZero).SetActive(false);
    for (int i = 0; i < 9; ++i) scene.Later([](SceneBuilder& later) { later.Add("Piece"); });
  });
  Tracked owner;
  std::vector<std::vector<std::string>> shown;
  Scenes::Built().Subscribe(owner, [&](const std::vector<Ref<GameObject>>& roots) {
    std::vector<std::string>& names = shown.emplace_back();
    for (const Ref<GameObject>& root : roots) {
      EXPECT_FALSE(root->ActiveInHierarchy());
      // The roots are asleep at this point, so a visit without Inactive::Include would miss them.
      root->Visit([&](GameObject& each) { names.push_back(each.Name()); }, Inactive::Include);
    }
    EXPECT_FALSE(GameObject::Find("Ground"));
  });
  const auto load = Scenes::LoadAsync("Big");
  while (shown.empty() && !load->isDone) Step();
  // The loop also ends when the load is done, so a notification that never comes fails here and
  // does not hang the test.
  ASSERT_EQ(shown.size(), 1u);
  // Ground, Hidden and nine Pieces make eleven. A parent is visited before its child, which puts
  // Hidden at index 1.
  EXPECT_EQ(shown[0].size(), 11u);
  EXPECT_EQ(shown[0][1], "Hidden");
  EXPECT_FALSE(load->isDone);
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(GameObject::Find("Ground"));
  Step(3);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(LifeCycle, PosesFollowParentsAndSurviveReparenting) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = parent.AddChild("Child", {0, 0, 1});
  EXPECT_EQ(child.Position(), kForward);
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  // The turn by 90 degrees points forward along x, and the scale doubles the child's offset: 10 +
  // 2 * 1 = 12.
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-4f));
  // Back the other way: (14 - 12) / 2 = 1 along the child's forward.
  EXPECT_THAT(child.InverseTransformPoint({14, 0, 0}), IsNear(kForward, 1e-4f));
  // An object cannot go under its own descendant. The call is refused and the parent stays a root.
  parent.SetParent(&child);
  EXPECT_EQ(parent.Parent(), nullptr);
  // Leaving the parent keeps the world pose, so the inherited position and scale become local
  // values.
  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-4f));
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

// A pose is worked out when it is read and dropped when one above it changes, however much of a tree was read before
// the change and however the tree was rearranged since.
TEST_F(LifeCycle, EveryPoseFollowsItsParentsWhateverWasReadOrRearrangedBefore) {
  struct Tree {
    // Members are initialized in the order declared, so a parent has to stand before the children
    // made from it.
    GameObject &root = GameObject::Create("Root"), &a = root.AddChild("A", {1, 0, 0}),
               &b = root.AddChild("B", {0, 2, 0}), &a1 = a.AddChild("A1", {0, 0, 3}), &a2 = a.AddChild("A2", {4, 0, 0}),
               &b1 = b.AddChild("B1", {0, 5, 0});
  };
  const auto read = [](std::initializer_list<GameObject*> objects) {
    // Read only for the effect: it makes the object work out and keep its pose.
    for (GameObject* object : objects) (void)object->Position();
  };
  const std::pair<const char*, std::function<void(Tree&)>> cases[] = {
      {"nothing read", [](Tree&) {}},
      {"one leaf read", [&](Tree& tree) { read({&tree.a1}); }},
      {"all read",
       [&](Tree& tree) {
         read({&tree.a1, &tree.a2, &tree.b1});
       }},
      {"a middle object moved after its leaf was read",
       [&](Tree& tree) {
         read({&tree.a1, &tree.a2});
         tree.a.SetLocalPosition({-1, 0, 0});
         read({&tree.a2});
       }},
      {"a read leaf moved under an unread branch",
       [&](Tree& tree) {
         read({&tree.a1});
         tree.a1.SetParent(&tree.b);
       }},
      {"a read leaf moved beside another read one, keeping its local pose",
       [&](Tree& tree) {
         read({&tree.a1, &tree.b1});
         tree.a1.SetParent(&tree.b, false);
       }},
      {"a read branch taken out and put back",
       [&](Tree& tree) {
         read({&tree.a1, &tree.b1});
         tree.b.SetParent(nullptr);
         read({&tree.b1});
         tree.b.SetParent(&tree.a);
       }},
      {"a read leaf put first among its siblings",
       [&](Tree& tree) {
         read({&tree.a2});
         tree.a2.SetSiblingIndex(0);
       }},
      {"a leaf destroyed beside a read one", [&](Tree& tree) {
         read({&tree.a2});
         DestroyNow(tree.a1);
       }}};

  // Whatever a case read or moved beforehand, the same changes to root and "a" follow. A kept pose
  // that was not dropped then shows up as a wrong position.
  for (const auto& [name, before] : cases) {
    SCOPED_TRACE(name);
    Tree tree;
    before(tree);
    tree.root.SetPose({10, 0, 0}, Euler(0, 90, 0));
    tree.root.SetLocalScale(Vec3(2));
    tree.a.SetLocalRotation(Euler(30, 0, 0));
    // Starts from the root and avoids the tree's other references, because a case may have
    // destroyed a1.
    tree.root.Visit([](GameObject& each) {
      Mat4 expected = Trs(each.LocalPosition(), each.LocalRotation(), each.LocalScale());
      // Builds the expected matrix from local values alone, multiplying each ancestor on the left,
      // so no kept pose can influence it.
      for (const GameObject* above = each.Parent(); above; above = above->Parent())
        expected = Trs(above->LocalPosition(), above->LocalRotation(), above->LocalScale()) * expected;
      EXPECT_THAT(each.Position(), IsNear(Vec3(expected[3]), 1e-4f)) << each.Name();
    });
    DestroyNow(tree.root);
  }
}

// Only components that override the call hear it, and one that inherits an override is among them.
TEST_F(LifeCycle, APoseChangeReachesTheComponentsThatListenAboveAndBelowIt) {
  struct Listener : Component {
    void OnPoseChanged() override { trace += Object().Name() + " "; }
  };
  struct Inheritor : Listener {};
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = parent.AddChild("Child", kZero);
  parent.Add<Probe>();
  parent.Add<Listener>();
  child.Add<Inheritor>();
  // The child's pose is read after this Step because a change is announced only if the pose was
  // worked out since the last one.
  Step();
  (void)child.Position();
  TakeTrace();
  parent.SetPosition(kUp);
  EXPECT_EQ(TakeTrace(), "Child Parent ");
  // The poses are already out of date, so there is nothing to drop and no one is told.
  parent.SetPosition(kUp * 2.f);  // nobody has read the pose since
  EXPECT_EQ(TakeTrace(), "");
  (void)child.Position();
  // A change to the child does not concern the parent, so only the child hears of it.
  child.SetLocalPosition(kForward);
  EXPECT_EQ(TakeTrace(), "Child ");
}

TEST_F(LifeCycle, APoolHandsOutTheSameInstanceAgain) {
  const Prefab prefab("Ball", [](GameObject& root) { root.Add<Probe>(); });
  ObjectPool& pool = Spawn<ObjectPool>();
  GameObject& ball = pool.Spawn(prefab, kUp, kIdentity);
  EXPECT_TRUE(pool.Despawn(ball));
  // The ball is already back in the pool. Accepting it twice could hand one instance to two users.
  EXPECT_FALSE(pool.Despawn(ball));
  EXPECT_EQ(&pool.Spawn(prefab, kRight, kIdentity), &ball);
  EXPECT_EQ(ball.Position(), kRight);
  // Reuse only disables and enables, so what a component sets up in Awake carries over to its next
  // use.
  EXPECT_EQ(TakeTrace(), ".awake .enable .disable .enable ");
}

}  // namespace
}  // namespace carbox
