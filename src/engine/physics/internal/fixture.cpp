#include "engine/physics/internal/fixture.h"

#include "engine/physics/internal/simulation.h"

namespace carbox::physics {
namespace {

/// A moving leaf is this much too big, so that the tree is not rearranged in every step.
constexpr float kLeafSlack = 0.25f;

/// The product of the scales above, as GameObject::WorldScale has it, from the local ones: a moved car must not
/// place every object that carries a collider again in each step just to learn that their scale is the same.
Vec3 ScaleOf(const GameObject& object) {
  Vec3 scale = object.LocalScale();
  for (const GameObject* each = object.Parent(); each; each = each->Parent()) scale *= each->LocalScale();
  return scale;
}

}  // namespace

Fixture::Fixture(Collider& owner) : collider(owner), simulation(Simulation::Instance()) { Invalidate(Change::Shape); }

Fixture::~Fixture() {
  Withdraw();
  if (IsStale()) std::erase(simulation.staleFixtures, this);
}

void Fixture::Invalidate(Change change) {
  if (!IsStale()) simulation.staleFixtures.push_back(this);
  pending = std::max(pending, change);
}

void Fixture::Refresh() {
  const Change change = std::exchange(pending, Change::None);
  const GameObject& object = collider.Object();
  Body* const owner = change >= Change::Owner ? FindBody() : body;
  const Vec3 worldScale = ScaleOf(object);
  const bool reshape = change == Change::Shape || owner != body || worldScale != scale;

  if (reshape || object.Layer() != layer) {
    Withdraw();
    layer = object.Layer();
    trigger = collider.IsTrigger();
    scale = worldScale;
    if ((body = owner)) body->Add(*this);
    if (reshape) shape = std::abs(scale.x * scale.y * scale.z) > 1e-12f ? collider.MakeShape(scale) : Shape();
    if (shape.bullet) shape.bullet->setUserPointer(this);
  }

  const btTransform fresh = FrameInOwner();
  if (!shape.bullet || (leaf && fresh == localFrame)) return;
  localFrame = fresh;
  if (body)
    body->Invalidate();
  else
    PlaceScenery();
}

void Fixture::Withdraw() {
  if (triggerLeaf)
    (body ? simulation.movingTriggers : simulation.sceneryTriggers).remove(std::exchange(triggerLeaf, nullptr));
  if (leaf) {
    (body ? simulation.movingTree : simulation.sceneryTree).remove(std::exchange(leaf, nullptr));
    if (!trigger) simulation.WakeAround(bounds);
  }
  if (body) std::exchange(body, nullptr)->Remove(*this);
  if (scenery) simulation.broadphase.destroyProxy(scenery->getBroadphaseHandle(), &simulation.dispatcher);
  scenery.reset();
}

void Fixture::Place(const btTransform& worldFrame) {
  frame = worldFrame;
  bounds = BoundsOf(*shape.bullet, frame);
  btDbvt& tree = body ? simulation.movingTree : simulation.sceneryTree;
  btDbvtVolume volume = ToBullet(bounds);
  if (leaf)
    tree.update(leaf, volume, kLeafSlack);
  else
    leaf = tree.insert(volume, this);
  if (!trigger) return;
  btDbvt& triggers = body ? simulation.movingTriggers : simulation.sceneryTriggers;
  if (triggerLeaf)
    triggers.update(triggerLeaf, volume, kLeafSlack);
  else
    triggerLeaf = triggers.insert(volume, this);
}

bool Fixture::Meets(const Fixture& other) const {
  return (simulation.layersThatMeet[layer & 31] & LayerBit(other.layer)) &&
         std::count(collider.ignored.begin(), collider.ignored.end(), other.collider.Id()) == 0;
}

Body* Fixture::FindBody() const {
  for (const GameObject* each = &collider.Object(); each; each = each->Parent())
    if (const auto* rigidbody = each->Get<Rigidbody>(); rigidbody && Body::Of(*rigidbody)) return Body::Of(*rigidbody);
  return nullptr;
}

// Built from local poses, so that the answer is the same to the last bit wherever the body is.
btTransform Fixture::FrameInOwner() const {
  const GameObject& object = collider.Object();
  if (!body) return ToBullet(Pose{object.Position(), object.Rotation()}) * Translation(shape.center);
  const GameObject& top = body->rigidbody.Object();
  Pose pose;
  for (const GameObject* each = &object; each != &top; each = each->Parent())
    pose = {each->LocalPosition() + each->LocalRotation() * (each->LocalScale() * pose.position),
            each->LocalRotation() * pose.rotation};
  pose.position *= top.WorldScale();
  return ToBullet(pose) * Translation(shape.center);
}

// Scenery is known to the broadphase only. Bullet's world walks its list of objects several times a step, which a
// city's worth of them would make slow.
void Fixture::PlaceScenery() {
  if (scenery) simulation.WakeAround(bounds);
  Place(localFrame);
  if (trigger) return;
  simulation.WakeAround(bounds);
  const btVector3 min = ToBullet(bounds.min), max = ToBullet(bounds.max);
  if (scenery) {
    simulation.broadphase.setAabb(scenery->getBroadphaseHandle(), min, max, &simulation.dispatcher);
  } else {
    scenery = std::make_unique<btCollisionObject>();
    scenery->setCollisionShape(shape.bullet.get());
    scenery->setActivationState(ISLAND_SLEEPING);
    scenery->setBroadphaseHandle(simulation.broadphase.createProxy(
        min, max, shape.bullet->getShapeType(), scenery.get(), btBroadphaseProxy::StaticFilter,
        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, &simulation.dispatcher));
  }
  scenery->setWorldTransform(frame);
}

}  // namespace carbox::physics
