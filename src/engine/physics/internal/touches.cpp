/*
 * Turns Bullet's contact points and the overlaps of triggers into calls to the listeners on both
 * objects. While a step is solved, Note only records impacts; Deliver hands them out afterwards,
 * grouped by the two bodies or pieces of scenery involved. Update then compares the trigger
 * overlaps found now with those remembered, and sends exits before enters and stays. Listeners may
 * disable or destroy things, so colliders are held as references and checked again on the way.
 */
#include "engine/physics/internal/touches.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/simulation.h"

namespace carbox::physics {
namespace {

// Compared with the gap expected at the end of the substep. A gap of 0.03 closing at 2 m/s for
// 0.02 s comes to -0.01 and begins a touch; at 1 m/s it comes to 0.01 and does not.
constexpr float kTouchingGap = 0.005f;
/// A touch ends after this many steps apart, so that a rattle is not many touches.
constexpr uint64_t kPartingSteps = 2;
/// A blow this fast, in m/s, begins a new touch even between colliders that have been touching for kSettledSteps: a car
/// that scrapes along one wall of a mesh and then hits another.
constexpr float kFreshBlow = 4;
constexpr uint64_t kSettledSteps = 8;

// The smaller Id goes first, so that a pair has one key whichever side reports it.
PairKey KeyOf(const Collider& a, const Collider& b) { return {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id())}; }

/// The enabled components with that interface on the collider's object and on its body's.
template <class Listener>
std::vector<std::pair<Component*, Listener*>> ListenersOf(const Collider& collider) {
  std::vector<std::pair<Component*, Listener*>> found;
  const auto search = [&](const GameObject& object) {
    for (const auto& component : object.Components())
      if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsActiveAndEnabled())
        found.emplace_back(component.get(), listener);
  };
  search(collider.Object());
  // When the collider sits on the body's own object, a second search would make each listener hear
  // everything twice.
  if (const Rigidbody* body = collider.AttachedBody(); body && &body->Object() != &collider.Object())
    search(body->Object());
  return found;
}

/// What ListenersOf<TriggerListener> finds, without looking through the components again while none came or went.
std::vector<std::pair<Component*, TriggerListener*>> TriggerListenersOf(const Collider& collider) {
  Fixture* fixture = Fixture::Of(collider);
  // A disabled collider has no fixture to keep the list in, yet its listeners may still be due an
  // exit.
  if (!fixture) return ListenersOf<TriggerListener>(collider);
  const Rigidbody* body = collider.AttachedBody();
  const GameObject* bodyObject = body ? &body->Object() : nullptr;
  // The body's object is compared too, because a collider can come under another body without any
  // component being added or removed.
  if (fixture->listenersFound != GameObject::ComponentChanges() || fixture->listenersBody != bodyObject) {
    fixture->triggerListeners.clear();
    const auto search = [&](const GameObject& object) {
      for (const auto& component : object.Components())
        if (auto* listener = dynamic_cast<TriggerListener*>(component.get()))
          fixture->triggerListeners.emplace_back(component.get(), listener);
    };
    search(collider.Object());
    if (bodyObject && bodyObject != &collider.Object()) search(*bodyObject);
    fixture->listenersFound = GameObject::ComponentChanges();
    fixture->listenersBody = bodyObject;
  }
  // The kept list includes disabled listeners, so switching one on or off takes effect without a
  // new search.
  std::vector<std::pair<Component*, TriggerListener*>> enabled;
  for (const auto& each : fixture->triggerListeners)
    if (each.first->IsActiveAndEnabled()) enabled.push_back(each);
  return enabled;
}

// First a's listeners hear of b, then b's hear of a. Both conditions are tested right before each
// call, since the call before may have changed them.
void TellBoth(Collider& a, Collider& b, void (TriggerListener::*callback)(Collider&)) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)})
    for (const auto& [component, listener] : TriggerListenersOf(*own))
      if (component->IsActiveAndEnabled() && other->IsAlive()) (listener->*callback)(*other);
}

// Includes the spin: a body turning at 3 rad/s adds 6 m/s at 2 m from its axis. Scenery stands
// still.
Vec3 VelocityAt(const Fixture& fixture, const btVector3& point) {
  if (!fixture.body) return kZero;
  const btRigidBody& body = fixture.body->bullet;
  return FromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

// The collider must be alive and have a fixture, which Deliver checks first.
bool IsMoving(const Ref<Collider>& collider) {
  const Body* body = Fixture::Of(*collider)->body;
  return body && body->IsMoving();
}

}  // namespace

void ContactTracker::Note(Fixture& a, Fixture& b, const btManifoldPoint& point, float seconds) {
  const Vec3 normal = FromBullet(point.m_normalWorldOnB);
  // The normal points from b towards a, so this is positive while they approach: when a falls at 5
  // m/s onto a floor b, it is 0 - (-5) = 5.
  const float closing = Dot(VelocityAt(b, point.m_positionWorldOnB) - VelocityAt(a, point.m_positionWorldOnA), normal);
  const PairKey key = KeyOf(a.collider, b.collider);
  // Bullet also solves points that are still apart, so one that would close in this sub-step is a touch already.
  if (!touches.contains(key) && point.getDistance() - std::max(closing, 0.f) * seconds > kTouchingGap) return;

  Touch& touch = touches.try_emplace(key, Touch{a.collider, b.collider, step}).first->second;
  touch.lastSeen = step;
  // For a touch that began in step 100, a fast blow in step 108 changes nothing, while one in step
  // 109 begins it anew.
  if (closing > kFreshBlow && step > touch.began + kSettledSteps) touch.began = step;
  // Only points from the step in which a touch begins become impacts. All substeps of that step
  // count, as `step` moves on only in Deliver.
  if (touch.began != step) return;

  // Keeps the point in the fixture's own frame, so that Tell can place it where the collider
  // stands after the step. The actor is the body, or the collider itself for scenery, which lets
  // several colliders of one body share a collision. The velocity is taken now, before the solver
  // changes it.
  const auto side = [](Fixture& fixture, const btVector3& at) {
    if (!fixture.body) return Side{fixture.collider, fixture.collider.Id(), fixture.frame.invXform(at), kZero};
    return Side{fixture.collider, fixture.body->rigidbody.Id(),
                (fixture.body->Frame() * fixture.localFrame).invXform(at),
                FromBullet(fixture.body->bullet.getLinearVelocity())};
  };
  Impact impact{{side(a, point.m_positionWorldOnA), side(b, point.m_positionWorldOnB)}, normal};
  // Ordering the sides by actor brings all impacts between the same two into one group. The normal
  // is turned along with them, so it keeps pointing towards side 0.
  if (impact.sides[0].actor > impact.sides[1].actor) impact = {{impact.sides[1], impact.sides[0]}, -normal};
  impacts.push_back(impact);
}

void ContactTracker::Deliver() {
  std::erase_if(touches, [&](const auto& entry) {
    const Touch& touch = entry.second;
    if (!touch.a || !touch.b || !Fixture::Of(*touch.a) || !Fixture::Of(*touch.b)) return true;
    // A touch last seen in step 50 lasts through 52 and is dropped in 53. If neither side moves it
    // is kept, since resting bodies may bring no new points and must not seem to touch afresh when
    // they wake.
    return step > touch.lastSeen + kPartingSteps && (IsMoving(touch.a) || IsMoving(touch.b));
  });
  ++step;

  std::map<PairKey, std::vector<Impact>> byActors;
  // The list is emptied before any listener runs, so whatever is noted from then on waits for the
  // next delivery.
  for (const Impact& impact : std::exchange(impacts, {}))
    byActors[{impact.sides[0].actor, impact.sides[1].actor}].push_back(impact);
  for (const auto& [actors, group] : byActors)
    for (const int receiver : {0, 1}) Tell(group, receiver);
}

void ContactTracker::Tell(const std::vector<Impact>& group, int receiver) {
  std::vector<Contact> contacts;
  for (const Impact& impact : group) {
    const Side &own = impact.sides[receiver], &other = impact.sides[1 - receiver];
    // An earlier listener may have done away with either.
    if (const Fixture* fixture = own.collider && other.collider ? Fixture::Of(*own.collider) : nullptr)
      contacts.push_back({FromBullet(fixture->frame * own.point), receiver ? -impact.normal : impact.normal,
                          own.collider, other.collider});
  }
  // Nothing is told when every collider pair in the group has gone.
  if (contacts.empty()) return;

  Collider &own = *contacts.front().thisCollider, &other = *contacts.front().otherCollider;
  const auto& sides = group.front().sides;
  // The velocity is the other's as seen from the receiver: one moving at 10 m/s into a wall gets
  // 10 the other way.
  const Collision collision{other, other.AttachedBody(), sides[1 - receiver].velocity - sides[receiver].velocity,
                            std::move(contacts)};
  for (const auto& [component, listener] : ListenersOf<CollisionListener>(own))
    if (component->IsActiveAndEnabled()) listener->OnCollisionEnter(collision);
}

void TriggerTracker::Update(Simulation& simulation) {
  ++step;
  // Every pair with a trigger in it and something that moves: moving triggers against all, then the triggers of the
  // scenery against what moves. A pair of two triggers is met from both sides, and counted from one.
  struct Search : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* first, const btDbvtNode* second) override {
      auto &a = *static_cast<Fixture*>(first->data), &b = *static_cast<Fixture*>(second->data);
      // Two moving triggers meet in both orders, and only one order is kept, by address. A scenery
      // trigger and a moving one were already paired in the pass before, so here the pair is
      // dropped.
      if (b.trigger && (pass == Pass::SceneryTriggers || (pass == Pass::MovingTriggers && &b < &a))) return;
      if (tracker->Overlapping(a, b)) found.push_back({a.collider, b.collider});
    }
    enum class Pass { MovingTriggers, AgainstScenery, SceneryTriggers } pass = Pass::MovingTriggers;
    TriggerTracker* tracker = nullptr;
    std::vector<Overlap> found;
  } search;
  search.tracker = this;
  simulation.movingTriggers.collideTTpersistentStack(simulation.movingTriggers.m_root, simulation.movingTree.m_root,
                                                     search);
  search.pass = Search::Pass::AgainstScenery;
  simulation.movingTriggers.collideTTpersistentStack(simulation.movingTriggers.m_root, simulation.sceneryTree.m_root,
                                                     search);
  search.pass = Search::Pass::SceneryTriggers;
  simulation.sceneryTriggers.collideTTpersistentStack(simulation.sceneryTriggers.m_root, simulation.movingTree.m_root,
                                                      search);

  // Marks the pairs that go on. No listener has run since the search, so the references still
  // hold.
  for (const Overlap& pair : search.found)
    if (const auto known = overlaps.find(KeyOf(*pair.a, *pair.b)); known != overlaps.end())
      known->second.lastSeen = step;
  // Keys are gathered first because End takes entries out of the map, and so may the listeners it
  // calls.
  std::vector<PairKey> ended;
  for (const auto& [key, overlap] : overlaps)
    if (overlap.lastSeen != step) ended.push_back(key);
  for (const PairKey& key : ended) End(key);

  // Any listener may disable or destroy any collider, so each pair is looked at afresh.
  for (const Overlap& pair : search.found) {
    if (!pair.a || !pair.b || !Fixture::Of(*pair.a) || !Fixture::Of(*pair.b)) continue;
    Collider &a = *pair.a, &b = *pair.b;
    // Only a pair that was not yet known is entered and counted; its first step brings both an
    // enter and a stay.
    if (overlaps.try_emplace(KeyOf(a, b), Overlap{a, b, step}).second) {
      ++Fixture::Of(a)->overlaps;
      ++Fixture::Of(b)->overlaps;
      TellBoth(a, b, &TriggerListener::OnTriggerEnter);
    }
    // Looked up again because a listener of the enter may have ended the pair.
    if (overlaps.contains(KeyOf(a, b))) TellBoth(a, b, &TriggerListener::OnTriggerStay);
  }
}

bool TriggerTracker::Overlapping(Fixture& a, Fixture& b) const {
  // The cheap tests come before any geometry. Equal bodies rule out parts of one body, and also
  // two pieces of scenery, which both have none.
  if (!(a.trigger || b.trigger) || a.body == b.body || !a.bounds.Intersects(b.bounds) || !a.Meets(b)) return false;
  // With nobody listening on either side the pair counts as apart, which saves the exact test.
  if (!IsHeard(a) && !IsHeard(b)) return false;
  // The trigger is passed first because that shape has to be convex; the other may be made of
  // triangles.
  const Fixture &trigger = a.trigger ? a : b, &other = a.trigger ? b : a;
  return physics::Overlap(*trigger.shape.Convex(), trigger.frame, *other.shape.bullet, other.frame);
}

bool TriggerTracker::IsHeard(Fixture& fixture) const {
  // Listeners are looked up once per fixture in each step, however many pairs it is in.
  if (std::exchange(fixture.heardStep, step) != step)
    fixture.heard = !TriggerListenersOf(fixture.collider).empty();
  return fixture.heard;
}

// Ends all overlaps of a collider, with their exits. It needs the collider's fixture, so it must
// run before that is gone; the count there spares most colliders the walk through the map.
void TriggerTracker::Forget(Collider& collider) {
  if (Fixture::Of(collider)->overlaps == 0) return;
  std::vector<PairKey> ended;
  for (const auto& [key, overlap] : overlaps)
    if (key.first == collider.Id() || key.second == collider.Id()) ended.push_back(key);
  for (const PairKey& key : ended) End(key);
}

void TriggerTracker::End(PairKey key) {
  // The pair leaves the map before anyone is told, so a listener that causes another End for it
  // finds nothing and no exit is sent twice.
  const auto entry = overlaps.extract(key);
  if (!entry || !entry.mapped().a || !entry.mapped().b) return;
  Collider &a = *entry.mapped().a, &b = *entry.mapped().b;
  for (const Collider* collider : {&a, &b})
    if (Fixture* fixture = Fixture::Of(*collider)) --fixture->overlaps;
  TellBoth(a, b, &TriggerListener::OnTriggerExit);
}

}  // namespace carbox::physics

namespace carbox {

// The object that carries the body, which may be a different one from the collider's; scenery
// without a body gives the collider's own.
GameObject& Collision::Other() const { return body ? body->Object() : collider.Object(); }

}  // namespace carbox
