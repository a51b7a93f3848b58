/*
 * Carries one Rigidbody through the simulation. Its fixtures are gathered into one compound shape,
 * forces become velocities before a step, and the outcome is read back after it. Changes made in
 * between are only noted in the simulation's lists, for Rebuild and FollowObject to deal with.
 * BeginStep keeps the old pose in previous, current receives the new one, and Show blends the two
 * onto the object.
 */
#include "engine/physics/internal/body.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics.h"

namespace carbox::physics {
namespace {

constexpr float kSleepSpeed = 0.08f;  // m/s, and rad/s
constexpr float kMaxSpin = 30;        // rad/s

bool IsSolid(const Fixture& fixture) { return fixture.shape.bullet && !fixture.trigger; }

/// 1 for each free axis, 0 for each frozen one.
Vec3 FreeAxes(Freeze frozen, Freeze firstAxis) {
  // Relies on the flags for Y and Z being the next two bits after the one for X.
  const auto free = [&](int axis) { return (uint8_t(frozen) & (uint8_t(firstAxis) << axis)) ? 0.f : 1.f; };
  return {free(0), free(1), free(2)};
}

// The mean of the shapes' centres, weighted by the volume of their bounding boxes. Volumes 1 at x
// = 0 and 3 at x = 4 give 12 / 4 = 3. Triggers weigh nothing, and without any volume the object's
// own origin serves.
Vec3 MiddleOf(const std::vector<Fixture*>& fixtures) {
  Vec3 sum;
  float volume = 0;
  for (const Fixture* fixture : fixtures) {
    if (!IsSolid(*fixture)) continue;
    const Vec3 size = BoundsOf(*fixture->shape.bullet, btTransform::getIdentity()).Size();
    sum += FromBullet(fixture->localFrame.getOrigin()) * (size.x * size.y * size.z);
    volume += size.x * size.y * size.z;
  }
  return volume > 0 ? sum / volume : kZero;
}

/// That of the box around all the shapes, but for a lone ball.
btVector3 InertiaOf(const btCompoundShape& compound, float mass) {
  // A body without solid shapes turns like a cube of side 1: 12 kg give 2 on each axis.
  btVector3 inertia = btVector3(1, 1, 1) * mass / 6;
  if (compound.getNumChildShapes() == 1 && compound.getChildShape(0)->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    compound.getChildShape(0)->calculateLocalInertia(mass, inertia);
  else if (compound.getNumChildShapes() > 0)
    compound.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

Body::Body(Rigidbody& owner) : rigidbody(owner), bullet(0, nullptr, nullptr), simulation(Simulation::Instance()) {
  GameObject& object = rigidbody.Object();
  // All four start out equal, so the first Show has nothing to move.
  previous = current = asked = shown = {object.Position(), object.Rotation()};
  bullet.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
  // State adds gravity itself, for bodies that use it; Bullet must not add it a second time.
  bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
  simulation.bodies.push_back(this);
  NoteHierarchyChanged();
  Invalidate();
  for (const Collider* collider : object.GetAllInChildren<Collider>())
    if (Fixture* fixture = Fixture::Of(*collider)) fixture->Invalidate(Fixture::Change::Owner);
}

Body::~Body() {
  // Withdraw calls Remove, which erases from fixtures, so the loop runs over a copy. Each fixture
  // is then marked, to look for another owner at its next refresh.
  for (Fixture* fixture : std::vector(fixtures)) {
    fixture->Withdraw();
    fixture->Invalidate(Fixture::Change::Shape);
  }
  for (Link* link : simulation.links) link->Release(*this);
  if (bullet.isInWorld()) simulation.world.removeRigidBody(&bullet);
  std::erase(simulation.bodies, this);
  // Has to follow the loop above, since Remove puts this body back on the stale list.
  std::erase(simulation.staleBodies, this);
  std::erase(simulation.movedBodies, this);
}

void Body::Add(Fixture& fixture) {
  fixtures.push_back(&fixture);
  Invalidate();
}

void Body::Remove(Fixture& fixture) {
  std::erase(fixtures, &fixture);
  Invalidate();
}

void Body::Invalidate() {
  // The flag keeps a body from being listed twice before Rebuild clears it.
  if (!std::exchange(stale, true)) simulation.staleBodies.push_back(this);
}

void Body::Rebuild() {
  stale = false;
  // Out of the world before its shape and mass change, because the old compound is destroyed below
  // while Bullet's body still points to it. Adding it again at the end registers it with the new
  // values.
  if (bullet.isInWorld()) simulation.world.removeRigidBody(&bullet);
  center = rigidbody.chosenCenter.value_or(MiddleOf(fixtures));
  compound = std::make_unique<btCompoundShape>();
  // Children are placed relative to the centre of mass, as Bullet expects: with the centre at y =
  // 1, a shape at y = 3 goes to y = 2.
  for (Fixture* fixture : fixtures)
    if (IsSolid(*fixture))
      compound->addChildShape(Translation(-center) * fixture->localFrame, fixture->shape.bullet.get());

  const float mass = rigidbody.kinematic ? 0 : rigidbody.mass;
  bullet.setCollisionShape(compound.get());
  bullet.setMassProps(mass, InertiaOf(*compound, mass));
  bullet.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                           (rigidbody.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
  bullet.setLinearFactor(ToBullet(FreeAxes(rigidbody.frozen, Freeze::PositionX)));
  bullet.setAngularFactor(ToBullet(FreeAxes(rigidbody.frozen, Freeze::RotationX)));
  Teleport();
  simulation.world.addRigidBody(&bullet);
}

void Body::NoteMoved() {
  if (!std::exchange(moved, true)) simulation.movedBodies.push_back(this);
}

// Position and rotation are judged apart, so that setting one does not pull the other back to its interpolated value.
void Body::FollowObject() {
  moved = false;
  const Pose now{rigidbody.Object().Position(), rigidbody.Object().Rotation()};
  // Compared with what the object read back, not with what it was given, so that rounding on the
  // way through its parents does not pass for a move by the game.
  if (now.position == shown.position && now.rotation == shown.rotation) return;
  if (now.position != shown.position) previous.position = current.position = asked.position = now.position;
  if (now.rotation != shown.rotation) previous.rotation = current.rotation = asked.rotation = now.rotation;
  shown = now;
  // A stale body is teleported by Rebuild anyway.
  if (!stale) Teleport();
}

void Body::NoteHierarchyChanged() {
  depth = 0;
  for (const GameObject* each = rigidbody.Object().Parent(); each; each = each->Parent()) ++depth;
  simulation.bodiesSorted = false;
}

void Body::Teleport() {
  bullet.setCenterOfMassTransform(ToBullet(current) * Translation(center));
  bullet.activate(true);
  // Bullet moves only the compound; the fixtures' own frames and tree leaves have to be moved
  // along here.
  PlaceFixtures();
}

void Body::PlaceFixtures() {
  const btTransform frame = Frame();
  bounds = {};
  for (Fixture* fixture : fixtures) {
    if (fixture->shape.bullet) fixture->Place(frame * fixture->localFrame);
    // Triggers travel with the body but do not widen its bounds.
    if (IsSolid(*fixture)) bounds.Include(fixture->bounds);
  }
}

BodyState Body::State() const {
  const Rigidbody& own = rigidbody;
  BodyState state{.centerOfMass = current.position + current.rotation * center, .rotation = current.rotation};
  // A kinematic body reports its place alone; the other fields keep their defaults.
  if (own.kinematic) return state;
  const Vec3 slides = FromBullet(bullet.getLinearFactor()), turns = FromBullet(bullet.getAngularFactor());
  // Scales both the rows and the columns, so a frozen axis neither turns nor passes a torque on to
  // the others.
  for (int axis = 0; axis < 3; ++axis)
    state.inverseInertia[axis] = FromBullet(bullet.getInvInertiaTensorWorld()[axis]) * turns * turns[axis];
  state.inverseMass = slides / own.mass;
  state.velocity = own.velocity * slides;
  state.angularVelocity = own.angularVelocity * turns;
  // Capped, so that a great drag stops the body instead of throwing it back.
  const float strongestDrag = 1 / Time::FixedDelta();
  // With a step of 0.02 s the cap is 50: a drag of 80 then takes 50 * 0.02 = 1 times the velocity,
  // where uncapped it would take 1.6 times and reverse it.
  state.acceleration = own.force * state.inverseMass + (own.useGravity ? Physics::kGravity * slides : kZero) -
                       state.velocity * std::min(own.drag, strongestDrag);
  state.angularAcceleration =
      state.inverseInertia * own.torque - state.angularVelocity * std::min(own.angularDrag, strongestDrag);
  return state;
}

// Forces become velocity here, once, however finely Bullet then cuts the step.
void Body::BeginStep(float seconds) {
  previous = current;
  const BodyState state = IsMoving() ? State() : BodyState();
  bullet.setLinearVelocity(ToBullet(state.velocity + state.acceleration * seconds));
  bullet.setAngularVelocity(
      ToBullet(ClampLength(state.angularVelocity + state.angularAcceleration * seconds, kMaxSpin)));
  // Cleared even when the body is asleep or kinematic, so that no force piles up for a later step.
  rigidbody.force = rigidbody.torque = kZero;
  // Comes last, because for a kinematic body it replaces the velocities set above.
  if (nextPosition || nextRotation) MoveAsAsked(seconds);
}

void Body::MoveAsAsked(float seconds) {
  const btTransform from = bullet.getWorldTransform();
  // Each request is used up by being read. One that was not made leaves that half of the pose as
  // it was.
  current = {std::exchange(nextPosition, {}).value_or(current.position),
             glm::normalize(std::exchange(nextRotation, {}).value_or(current.rotation))};
  Teleport();
  // Any other body keeps the velocity it had and is merely put in the new place.
  if (!rigidbody.kinematic) return;
  btVector3 velocity, spin;
  // A kinematic body gets the speed that its move implies, for contacts to feel: 0.1 m in 0.02 s
  // is 5 m/s.
  btTransformUtil::calculateVelocity(from, bullet.getWorldTransform(), seconds, velocity, spin);
  bullet.setLinearVelocity(velocity);
  bullet.setAngularVelocity(spin);
}

void Body::EndStep() {
  // Its pose was already settled in MoveAsAsked.
  if (rigidbody.kinematic) return;
  rigidbody.velocity = FromBullet(bullet.getLinearVelocity());
  rigidbody.angularVelocity = FromBullet(bullet.getAngularVelocity());
  // A body at rest keeps its pose to the last bit, so Show can leave its object alone.
  if (!bullet.isActive()) return;
  const btTransform frame = Frame();
  current = {FromBullet(frame.getOrigin()), FromBullet(frame.getRotation())};
  PlaceFixtures();
}

void Body::Show(float fraction) {
  const bool between = fraction < 1;
  // Equal rotations skip the blend and stay exact, which lets the comparison with asked below
  // succeed.
  const Pose pose{between ? Lerp(previous.position, current.position, fraction) : current.position,
                  between && previous.rotation != current.rotation ? Lerp(previous.rotation, current.rotation, fraction)
                                                                   : current.rotation};
  // A body above this one may just have dragged it along; only a kinematic body goes with it.
  const bool dragged = moved && !rigidbody.kinematic;
  if (pose.position == asked.position && pose.rotation == asked.rotation && !dragged) return;
  GameObject& object = rigidbody.Object();
  object.SetPose(pose.position, pose.rotation);
  asked = pose;
  // Read back at once, so that FollowObject does not take this change for one made by the game.
  shown = {object.Position(), object.Rotation()};
}

}  // namespace carbox::physics
