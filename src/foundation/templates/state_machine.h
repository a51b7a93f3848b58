/*
 * Runs one state at a time out of a fixed-size list that it owns. States are registered by number
 * first; SetState then ends the current one, makes the new number current and begins it, and Tick,
 * FixedTick and Notify go to whichever is current. During Tick, SetState only records its request,
 * so it does not end a state halfway through its own Tick.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace carbox {

/// Numbered states of one owner. A switch asked for during Tick waits until that Tick has ended.
template <class OwnerType>
class StateMachine {
 public:
  // In m_nextID the same number means that no switch is waiting.
  static constexpr int kNoState = -1;
  using Params = std::vector<std::any>;

  /// The base of a state; override what it reacts to.
  class State {
   public:
    virtual ~State() = default;
    virtual void Begin(int /*previous*/) {}
    // Called instead of the other Begin when SetState was given a list, even an empty one.
    virtual void Begin(int /*previous*/, const Params& /*list*/) {}
    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void End(int /*next*/) {}
    virtual void Notify(int /*messageID*/, const Params& /*messageParams*/) {}

    OwnerType& Owner() const { return machine->Owner(); }
    int ID() const { return machine->CurrentStateID(); }
    void SetState(int newStateID, std::optional<Params> paramList = {}) {
      machine->SetState(newStateID, std::move(paramList));
    }

   private:
    friend class StateMachine;
    // Set by RegisterState after construction, so a state's constructor must not call Owner, ID or
    // SetState.
    StateMachine* machine = nullptr;
  };

  StateMachine(OwnerType& owner, int numStates) : m_owner(owner), m_states(numStates) {}
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  template <std::derived_from<State> S>
  void RegisterState(int ID) {
    if (!IsInRange(ID)) return;
    m_states[ID] = std::make_unique<S>();
    m_states[ID]->machine = this;
  }

  /// A number past the last state is ignored.
  void SetState(int newStateID, std::optional<Params> paramList = {}) {
    if (newStateID != kNoState && !IsInRange(newStateID)) return;
    if (m_isInUpdate) {
      // The last request wins: a second one in the same Tick replaces the first and its
      // parameters.
      m_nextID = newStateID;
      m_next_params = std::move(paramList);
      return;
    }
    const int previous = m_currentID;
    SwitchTo(newStateID);
    if (State* state = CurrentState()) paramList ? state->Begin(previous, *paramList) : state->Begin(previous);
  }
  // Acts at once, even during a Tick.
  void Stop() { SwitchTo(kNoState); }

  void Tick() {
    m_isInUpdate = true;
    if (State* state = CurrentState()) state->Tick();
    m_isInUpdate = false;
    // The request is cleared before it is carried out, so it cannot run again after the next Tick.
    // A Begin that asks for another switch gets it at once, as the flag is already down.
    if (m_nextID != kNoState) SetState(std::exchange(m_nextID, kNoState), std::exchange(m_next_params, {}));
  }
  void FixedTick() {
    if (State* state = CurrentState()) state->FixedTick();
  }
  void Notify(int messageID, const Params& messageParams = {}) {
    if (State* state = CurrentState()) state->Notify(messageID, messageParams);
  }

  /// None while stopped.
  State* CurrentState() const { return IsInRange(m_currentID) ? m_states[m_currentID].get() : nullptr; }
  int CurrentStateID() const { return m_currentID; }
  OwnerType& Owner() const { return m_owner; }

 private:
  bool IsInRange(int ID) const { return ID >= 0 && ID < static_cast<int>(m_states.size()); }
  void SwitchTo(int ID) {
    // End runs before the number changes, so ID() inside it still gives the state being left.
    if (State* state = CurrentState()) state->End(ID);
    m_currentID = ID;
  }

  OwnerType& m_owner;
  std::vector<std::unique_ptr<State>> m_states;
  int m_currentID = kNoState, m_nextID = kNoState;
  std::optional<Params> m_next_params;
  bool m_isInUpdate = false;
};

}  // namespace carbox
