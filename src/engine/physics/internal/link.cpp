/*
 * Turns an enabled joint into a Bullet six-axis spring constraint and keeps it fitting from step
 * to step. The simulation calls BeginStep before the substeps and EndStep after each one.
 * BeginStep waits until the bodies exist, measures the joint's frames the first time only, and
 * connects. A moved centre of mass or a departing body drops the constraint, and BeginStep makes
 * it again from the same frames.
 */
#include "engine/physics/internal/link.h"

#include "engine/physics/internal/simulation.h"

namespace carbox::physics {
namespace {

constexpr int kFirstAngularAxis = 3;

// Bullet measures the turn of a constraint's first body against its second, which is the joint's own: the signs flip.
void Configure(btGeneric6DofSpring2Constraint& constraint, int axis, const JointFreedom& freedom) {
  // Negating also swaps the ends: a range of -10 to 30 degrees becomes -30 to 10. Bullet takes a
  // lower limit above the upper one, as in 1 and -1, to mean a free axis.
  if (freedom.limited)
    constraint.setLimit(axis, -freedom.max * kDegToRad, -freedom.min * kDegToRad);
  else
    constraint.setLimit(axis, 1, -1);
  constraint.setBounce(axis, freedom.bounciness);
  if (freedom.spring <= 0 && freedom.damper <= 0) return;
  constraint.enableSpring(axis, true);
  constraint.setStiffness(axis, freedom.spring);
  constraint.setDamping(axis, freedom.damper);
  constraint.setEquilibriumPoint(axis, -freedom.target * kDegToRad);
}

}  // namespace

Link::Link(Joint& owner) : joint(owner), simulation(Simulation::Instance()) { simulation.links.push_back(this); }

Link::~Link() {
  Disconnect();
  std::erase(simulation.links, this);
}

void Link::BeginStep() {
  if (broken) return;
  // An Id of 0 means that the joint holds on to the world. Any other Id that no longer leads to a
  // body breaks the joint.
  const bool toWorld = joint.connectedBody.Id() == 0;
  if (!toWorld && !joint.connectedBody) return Break();
  if (constraint && (own.center != own.body->center || (other.body && other.center != other.body->center)))
    Disconnect();
  if (constraint) return;

  const auto* rigidbody = joint.Object().Get<Rigidbody>();
  own.body = rigidbody ? Body::Of(*rigidbody) : nullptr;
  other.body = toWorld ? nullptr : Body::Of(*joint.connectedBody);
  if (!own.body || (!toWorld && !other.body)) return;
  if (!std::exchange(measured, true)) Measure();
  Connect();
}

void Link::Measure() {
  own.frame = ToBullet(Pose{joint.anchor * joint.Object().WorldScale(), FromToRotation(kRight, joint.axis)});
  other.frame = own.body->Frame() * own.frame;
  if (other.body) other.frame = other.body->Frame().inverseTimes(other.frame);
  if (joint.connectedAnchor)
    other.frame.setOrigin(
        ToBullet(*joint.connectedAnchor * (other.body ? joint.connectedBody->Object().WorldScale() : kOne)));
}

// Bullet wants frames from the centre of mass, hence the shift: an anchor at height 1 with the
// centre at 0.4 is passed as 0.6. The joint's own body goes second, which is why EndStep reads the
// load on body B.
void Link::Connect() {
  own.center = own.body->center;
  other.center = other.body ? other.body->center : kZero;
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      other.body ? other.body->bullet : simulation.ground, own.body->bullet, Translation(-other.center) * other.frame,
      Translation(-own.center) * own.frame);
  int axis = kFirstAngularAxis;
  for (const JointFreedom& freedom : joint.Freedoms()) Configure(*constraint, axis++, freedom);
  load.m_appliedForceBodyA = load.m_appliedTorqueBodyA = load.m_appliedForceBodyB =
      load.m_appliedTorqueBodyB = {0, 0, 0};
  constraint->setJointFeedback(&load);
  simulation.world.addConstraint(constraint.get(), !joint.enableCollision);
  // Contacts that the two already have would otherwise outlast the rule that they do not collide.
  simulation.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(own.body->bullet.getBroadphaseHandle(),
                                                                       &simulation.dispatcher);
}

void Link::EndStep() {
  if (constraint &&
      (load.m_appliedForceBodyB.length() > joint.breakForce || load.m_appliedTorqueBodyB.length() > joint.breakTorque))
    Break();
}

void Link::Release(const Body& body) {
  if (&body == own.body || &body == other.body) Disconnect();
}

void Link::Disconnect() {
  if (!constraint) return;
  simulation.world.removeConstraint(constraint.get());
  // A body asleep on the joint would otherwise stay hanging where it was.
  own.body->bullet.activate();
  constraint.reset();
}

void Link::Break() {
  // Keeps BeginStep from connecting again while the joint still exists.
  broken = true;
  Disconnect();
  Destroy(joint);
}

}  // namespace carbox::physics
