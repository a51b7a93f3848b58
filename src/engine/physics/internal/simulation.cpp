#include "engine/physics/internal/simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/world.h"

namespace carbox::physics {
namespace {

/// A step is cut so that nothing sinks deeper than this into anything else before the contact is found.
constexpr float kDeepestBite = 0.1f;
constexpr int kMostSubsteps = 32;
/// Slower impacts do not bounce, or a ball would never come to rest.
constexpr float kBounceSpeed = 1;
/// How far ahead a moving body's box in the broadphase reaches, in halves of its own size.
constexpr float kBroadphaseLead = 0.5f;

bool ShapesMeet(const btCollisionShape* first, const btCollisionShape* second) {
  const auto *a = static_cast<Fixture*>(first->getUserPointer()), *b = static_cast<Fixture*>(second->getUserPointer());
  return !a || !b || a->Meets(*b);
}

/// A triangle's wrapper hangs under its mesh's.
Fixture* FixtureOf(const btCollisionObjectWrapper* wrapper) {
  for (; wrapper; wrapper = wrapper->m_parent)
    if (void* fixture = wrapper->getCollisionShape()->getUserPointer()) return static_cast<Fixture*>(fixture);
  return nullptr;
}

bool OnContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
               const btCollisionObjectWrapper* second, int, int) {
  Fixture *a = FixtureOf(first), *b = FixtureOf(second);
  if (!a || !b) return false;
  const PhysicsMaterial &one = a->collider.Surface(), &two = b->collider.Surface();
  point.m_combinedFriction = (one.friction + two.friction) / 2;
  point.m_combinedRestitution = (one.bounciness + two.bounciness) / 2;
  Simulation& simulation = Simulation::Instance();
  simulation.contacts.Note(*a, *b, point, simulation.substepSeconds);
  return true;
}

Vec3 TravelOf(const Body* body, float seconds) {
  return body ? FromBullet(body->bullet.getLinearVelocity()) * seconds : kZero;
}

/// How far a body would run head-on into `obstacle` in one step.
float DeepestBite(const Body& body, const Fixture& obstacle, float seconds) {
  const Vec3 motion = TravelOf(&body, seconds) - TravelOf(obstacle.body, seconds);
  if (obstacle.trigger || obstacle.body == &body || Length(motion) < kDeepestBite ||
      !Swept(body.bounds, motion).Intersects(obstacle.bounds))
    return 0;
  float deepest = 0;
  for (const Fixture* own : body.fixtures) {
    if (!own->shape.bullet || own->trigger || !Swept(own->bounds, motion).Intersects(obstacle.bounds) ||
        !own->Meets(obstacle))
      continue;
    for (const SweepHit& hit : Sweep(*own->shape.Convex(), own->frame, motion, *obstacle.shape.bullet, obstacle.frame))
      deepest = std::max(deepest, -Dot(motion, hit.normal));
  }
  return deepest;
}

}  // namespace

Simulation::Simulation() {
  layersThatMeet.fill(kAllLayers);
  gContactAddedCallback = OnContact;
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMeet;
  world.setGravity({0, 0, 0});
  world.setForceUpdateAllAabbs(false);
  // A moving body's box in the broadphase reaches a little ahead of it, so that it is filed again, and searched for new
  // neighbours, once every few steps rather than in each one.
  broadphase.setVelocityPrediction(kBroadphaseLead);
  btContactSolverInfo& solving = world.getSolverInfo();
  solving.m_restitutionVelocityThreshold = kBounceSpeed;
  solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Overlaps are undone by moving bodies, not by speeding them up: a car must not be fired back out of a wall.
  solving.m_splitImpulsePenetrationThreshold = -0.01;

  World::On(Phase::BeforeStep).Subscribe(*this, [this] { Show(1); });
  World::On(Phase::PhysicsStep).Subscribe(*this, &Simulation::Step);
  World::On(Phase::Interpolate).Subscribe(*this, [this] { Show(Time::StepFraction()); });
}

Simulation& Simulation::Instance() { return Shared<Simulation>(); }

Simulation& Simulation::Flushed() {
  Simulation& simulation = Instance();
  simulation.Flush();
  return simulation;
}

void Simulation::Flush() {
  for (Body* body : movedBodies) body->FollowObject();
  movedBodies.clear();
  for (Fixture* fixture : staleFixtures) fixture->Refresh();
  staleFixtures.clear();
  for (Body* body : staleBodies) body->Rebuild();
  staleBodies.clear();
}

void Simulation::WakeAround(const Bounds& bounds) {
  const Vec3 reach(kDeepestBite);
  Search(movingTree, {bounds.min - reach, bounds.max + reach},
         [](Fixture& fixture) { fixture.body->bullet.activate(); });
}

void Simulation::Show(float fraction) {
  Flush();
  if (!std::exchange(bodiesSorted, true))
    std::stable_sort(bodies.begin(), bodies.end(), [](const Body* a, const Body* b) { return a->depth < b->depth; });
  for (Body* body : bodies) body->Show(fraction);
}

void Simulation::Step() {
  const float seconds = Time::FixedDelta();
  beforeSimulation();
  Flush();
  for (Link* link : links) link->BeginStep();
  for (Body* body : bodies) body->BeginStep(seconds);

  const int substeps = CountSubsteps(seconds);
  substepSeconds = seconds / substeps;
  for (int i = 0; i < substeps; ++i) {
    world.stepSimulation(substepSeconds, 0);
    for (Link* link : links) link->EndStep();
  }

  for (Body* body : bodies) body->EndStep();
  Show(1);
  contacts.Deliver();
  Flush();
  triggers.Update(*this);
}

// Only a step with a fast impact in it is cut up. That keeps fast cars out of thin walls, and gives a crash the many
// contacts that it needs to look right, at no cost to all the other steps.
int Simulation::CountSubsteps(float seconds) const {
  float longestTravel = 0, deepest = 0;
  for (const Body* body : bodies) longestTravel = std::max(longestTravel, Length(TravelOf(body, seconds)));
  for (const Body* body : bodies) {
    const Vec3 travel = TravelOf(body, seconds);
    if (!body->IsMoving() || body->bounds.IsEmpty() || Length(travel) < kDeepestBite / 2) continue;
    const auto measure = [&](Fixture& obstacle) { deepest = std::max(deepest, DeepestBite(*body, obstacle, seconds)); };
    const Bounds path = Swept(body->bounds, travel);
    Search(sceneryTree, path, measure);
    Search(movingTree, {path.min - longestTravel, path.max + longestTravel}, measure);
  }
  return static_cast<int>(Clamp(std::ceil(deepest / kDeepestBite), 1, kMostSubsteps));
}

}  // namespace carbox::physics
