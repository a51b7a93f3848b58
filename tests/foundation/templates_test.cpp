/*
 * Exercises the shared building blocks: an event table keyed by object and name, a state machine
 * with deferred switches, and base classes for singletons and listed components. Callbacks write
 * to a journal, and the tests compare it whole, so order and absence are checked as well as
 * content. Event tables and singleton instances are static state, which makes the order of
 * spawning and destroying matter.
 */
#include "foundation/events/event_handler.h"
#include "foundation/templates/listed_behaviour.h"
#include "foundation/templates/singleton.h"
#include "foundation/templates/state_machine.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using testing::ElementsAre;

class Templates : public WorldTest {};

struct Listener : Component {
  void A() { heard.push_back("A"); }
  void B() { heard.push_back("B"); }
  void Number(int n) { heard.push_back(std::to_string(n)); }
  void Cleared() { heard.push_back("cleared"); }
  std::vector<std::string> heard;
};

TEST_F(Templates, EventsRunInOrderOnlyForTheirOwnSignatureUntilTheTableIsCleared) {
  GameObject& car = GameObject::Create("Car");
  Listener& listener = Spawn<Listener>();
  EventHandler::RegisterEvent(car, "E", listener, &Listener::A);
  // Two handlers under one name run in the order they were registered, A before B.
  EventHandler::RegisterEvent(car, "E", listener, &Listener::B);
  EventHandler::RegisterEvent(car, "N", listener, &Listener::Number);
  // Registered without an object, this is a global event. It survives the wipe of the object
  // tables and can therefore report it.
  EventHandler::RegisterEvent("OnEventHandlerClear", listener, &Listener::Cleared);

  EventHandler::ExecuteEvent(car, "E");
  EventHandler::ExecuteEvent(car, "N");     // without its argument: skipped
  EventHandler::ExecuteEvent(car, "N", 2.5f);  // another type: skipped
  EventHandler::ExecuteEvent(car, "N", 7);
  // The name matches but the object does not, so nothing is heard.
  EventHandler::ExecuteEvent(GameObject::Create("Other"), "E");
  EXPECT_THAT(listener.heard, ElementsAre("A", "B", "7"));

  listener.heard.clear();
  // Removes a single handler by its method; B stays under the same name.
  EventHandler::UnregisterEvent(car, "E", listener, &Listener::A);
  EventHandler::ExecuteEvent(car, "E");
  EXPECT_THAT(listener.heard, ElementsAre("B"));

  // A table component wipes every object's events, and says so; global ones stay.
  listener.heard.clear();
  Spawn<EventHandler>();
  EventHandler::ExecuteEvent(car, "E");
  EventHandler::ExecuteEvent(car, "N", 7);
  EXPECT_THAT(listener.heard, ElementsAre("cleared"));

  // A registration ends with its owner.
  EventHandler::RegisterEvent(car, "E", listener, &Listener::A);
  DestroyNow(listener.Object());
  // The listener is gone, so a registration still in the table would call into a destroyed object
  // here.
  EventHandler::ExecuteEvent(car, "E");
}

struct Machine {
  std::vector<std::string> journal;
};
using Machines = StateMachine<Machine>;

// Records each callback with the state it came from or goes to, where −1 stands for none.
struct Idle : Machines::State {
  void Begin(int previous) override { Owner().journal.push_back(fmt::format("idle after {}", previous)); }
  void Tick() override {
    Owner().journal.push_back("idle tick");
    // The machine is inside Tick, so the switch is held back. The entry written after this line
    // comes before the one from End.
    SetState(1);
    Owner().journal.push_back(fmt::format("still {}", ID()));
  }
  void End(int next) override { Owner().journal.push_back(fmt::format("idle ends for {}", next)); }
};
struct Driving : Machines::State {
  // Runs in place of the plain Begin when SetState is given a list; the two are not both called.
  void Begin(int previous, const Machines::Params& list) override {
    Owner().journal.push_back(fmt::format("driving after {} with {}", previous, list.size()));
  }
  void Begin(int previous) override { Owner().journal.push_back(fmt::format("driving after {}", previous)); }
  void End(int next) override { Owner().journal.push_back(fmt::format("driving ends for {}", next)); }
};

TEST(StateMachine, ASwitchDuringATickWaitsForItsEndAndAStoppedMachineDoesNothing) {
  Machine owner;
  // Two states, so the valid ids are 0 and 1.
  Machines machine(owner, 2);
  machine.RegisterState<Idle>(0);
  machine.RegisterState<Driving>(1);
  machine.RegisterState<Driving>(5);  // beyond the states: ignored
  machine.Tick();                     // nothing current yet
  machine.SetState(0);
  // The switch asked for during the tick is carried out before Tick returns, so the current id is
  // already 1 on the next line.
  machine.Tick();
  EXPECT_EQ(machine.CurrentStateID(), 1);
  machine.SetState(7);  // no such state
  EXPECT_EQ(machine.CurrentStateID(), 1);
  // Outside a tick a switch is immediate: driving ends and idle begins within this call.
  machine.SetState(0);
  machine.SetState(1, Machines::Params{1, 2});
  // Ends the current state with −1 as the next one and leaves none current, so the three calls
  // below add nothing to the journal.
  machine.Stop();
  machine.Tick();
  machine.FixedTick();
  machine.Notify(3);
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_THAT(owner.journal, ElementsAre("idle after -1", "idle tick", "still 0", "idle ends for 1", "driving after 0",
                                         "driving ends for 0", "idle after 1", "idle ends for 1",
                                         "driving after 0 with 2", "driving ends for -1"));
}

// Three policies: Garage never creates itself, Registry is created by the first call to
// Instance(), and Marker allows many and lists them.
struct Garage : SingletonBehaviour<Garage> {};
struct Registry : SingletonSpawningBehaviour<Registry> {};
struct Marker : ListedBehaviour<Marker> {};

TEST_F(Templates, TheFirstSingletonRulesDuplicatesStayUnregisteredAndNothingSearches) {
  EXPECT_EQ(Garage::Instance(), nullptr);
  Garage& first = Spawn<Garage>();
  Garage& second = Spawn<Garage>();
  EXPECT_EQ(Garage::Instance(), &first);
  // The duplicate never became the instance, so destroying it must not clear the registration of
  // the first.
  DestroyNow(second.Object());
  EXPECT_EQ(Garage::Instance(), &first);
  DestroyNow(first.Object());
  // With the registered one gone the result is null, and no replacement is looked for or made.
  EXPECT_EQ(Garage::Instance(), nullptr);

  Registry* made = Registry::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "Singleton Registry");
  // Copies the name, so the string stays valid whatever happens to the object.
  const std::string copy = Spawn<Registry>().Object().Name();  // the duplicate may be gone after the step
  Step();
  EXPECT_EQ(Registry::Instance(), made);
  // Either no object has that name, or the one found is the original, in case both share it.
  EXPECT_FALSE(GameObject::Find(copy) && GameObject::Find(copy) != &made->Object());

  Marker& a = Spawn<Marker>();
  Spawn<Marker>();
  EXPECT_EQ(Marker::All().size(), 2u);
  // Destroying a marker takes it off the list, so All() does not hold a dead pointer.
  DestroyNow(a.Object());
  EXPECT_EQ(Marker::All().size(), 1u);
}

}  // namespace
}  // namespace carbox
