/*
 * Gives scene objects small behaviours: a door that plays its clip as a tagged player comes and
 * goes, a prop that becomes a physics body when touched, spinners, frame animations, arrows along
 * a spline, and trees stored and rebuilt. The classes work independently, except that both frame
 * animations step through FrameClock. The two tree methods are counterparts that meet in
 * treeInfoList.
 */
#include "world/environment/world_props.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {

// ---- Door

void Door::Start() {
  if (!anim) anim = Object().GetInChildren<ClipPlayer>(Inactive::Include);
  if (anim) _animName = std::string(anim->DefaultClip());
}

void Door::OnTriggerEnter(Collider& other) {
  if (!anim || !traffic::HasTag(traffic::Tagged(other.Object()), traffic::kPlayerTag)) return;
  anim->speed = AnimSpeed;
  anim->Play(_animName, 0);
}

void Door::OnTriggerExit(Collider& other) {
  if (!anim || !traffic::HasTag(traffic::Tagged(other.Object()), traffic::kPlayerTag)) return;
  // Closing plays the clip backwards from where opening got to: 0.4 starts at 0.4, and 1.7 is cut
  // to 1. A time of 0 would leave nothing to play backwards, so 1 is used.
  const float now = std::min(anim->NormalizedTime(), 1.f);
  anim->speed = -AnimSpeed;
  anim->Play(_animName, now > 0 ? now : 1);
}

// ---- DynamicCollider

void DynamicCollider::Awake() {
  rig = Object().Get<Rigidbody>();
  for (Collider* collider : Object().GetAll<Collider>()) {
    // Mesh colliders stay as they are and out of `cols`, so the later switches between trigger and
    // solid pass them by.
    if (!collider || dynamic_cast<MeshCollider*>(collider)) continue;
    collider->SetTrigger(true);
    cols.emplace_back(collider);
  }
}

void DynamicCollider::Update() {
  const float step = Time::Delta();
  if (Rigidbody* body = rig.Get()) {
    // The count runs only while the body is nearly still; movement pauses it without resetting it.
    if (Length(body->Velocity()) <= 0.1f) kinematicCD -= step;
    if (kinematicCD <= 0) ToKinematic();
  }
  startCD -= step;
}

void DynamicCollider::OnTriggerEnter(Collider&) {
  if (startCD > 0) return;
  ToDynamic();
  kinematicCD = CDTime;
}

void DynamicCollider::ToDynamic() {
  if (rig || cols.empty()) return;
  // Triggers do not stop against other colliders, so they must turn solid for the new body to rest
  // on the ground.
  for (const auto& collider : cols)
    if (collider) collider->SetTrigger(false);
  Rigidbody& body = Object().Add<Rigidbody>(mass);
  body.drag = 1;
  body.angularDrag = 1;
  rig = body;
}

void DynamicCollider::ToKinematic() {
  if (!rig) return;
  DestroyNow(*rig);
  // ToDynamic refuses while rig is set, so it has to be cleared for the next touch to work.
  rig = {};
  for (const auto& collider : cols)
    if (collider) collider->SetTrigger(true);
}

// ---- Spinning

void RotateSelf::Update() { Object().Rotate(rotateSpeedMax * Time::RealDelta()); }

void RotateSelfRandom::Start() {
  Random& random = Random::Global();
  for (int axis = 0; axis < 3; ++axis) rotateSpeed[axis] = random.Range(rotateSpeedMin[axis], rotateSpeedMax[axis]);
}

void RotateSelfRandom::Update() { Object().Rotate(rotateSpeed * Time::RealDelta() * 1000.f); }

// ---- Frame animations

bool FrameClock::Tick(float step, int& index, int count) {
  // Returns true only when a frame falls due, and moves by one frame at most. Setting currentTime
  // to 0 drops the excess: with changeTime 0.1 and steps of 0.03, a frame comes every fourth step,
  // at 0.12. From index 3 of 4 a loop goes to 0; without a loop it stays at 3.
  startDelay -= step;
  if (startDelay > 0 || !playAwake) return false;
  currentTime += step;
  if (currentTime < changeTime) return false;
  ++index;
  currentTime = 0;
  if (index >= count) index = isLoop ? 0 : std::max(count - 1, 0);
  return true;
}

void ImageAnimation::Start() {
  if (!image) image = Object().Get<ui::Image>();
  if (image && imageID < std::ssize(spriteList)) image->sprite = spriteList[imageID];
  if (clock.delayTime > 0.02f) clock.startDelay = clock.delayTime;
}

void ImageAnimation::Update() {
  if (!clock.Tick(Time::Delta(), imageID, static_cast<int>(spriteList.size()))) return;
  if (!image) return;
  image->sprite = spriteList[imageID];
  if (audioSourceList.empty()) return;
  if (AudioSource* source = Random::Global().Pick(audioSourceList).Get()) source->Play();
}

void NodeAnimation::Start() {
  if (clock.delayTime > 0.02f) clock.startDelay = clock.delayTime;
}

void NodeAnimation::Update() {
  if (!clock.Tick(Time::Delta(), currentID, static_cast<int>(nodeList.size()))) return;
  for (int i = 0; i < std::ssize(nodeList); ++i)
    if (GameObject* node = nodeList[i].Get()) node->SetActive(i == currentID);
}

// ---- NavigationSpline

void NavigationSpline::Awake() { spline = Object().Get<Spline>(); }

void NavigationSpline::Start() {
  Invoke(0.01f, [this] { CreateArrows(); });
}

void NavigationSpline::CreateArrows() {
  if (!spline || !arrowPrefab) return;
  const int count = ArrowCount(spline->Length());
  // Four arrows give a step of 0.25 and sit at 0, 0.25, 0.5 and 0.75; the end of the spline gets
  // none. The test avoids dividing by a count of 0.
  const float step = count > 0 ? 1.f / count : 0;
  Log::Info("tfDelta = {}", step);
  Log::Info("count = {}", count);
  GameObject& parent = root ? *root : Object();
  for (int i = 0; i < count; ++i) {
    const float t = i * step;
    GameObject& arrow = Instantiate(arrowPrefab, &parent);
    // The spline's points are in its own object's space; the arrows sit in that space too.
    const Vec3 local = spline->Position(t);
    arrow.SetPosition(spline->Object().TransformPoint(local));
    arrow.SetRotation(spline->Object().Rotation() * LookRotation(spline->Tangent(t), spline->Up(t)));
    arrow.SetLocalScale(Vec3(ArrowScale));
    // Comes after the placing because the ray starts from the arrow's position.
    SnapObjectToGround(arrow, ArrowGroundOffset);
  }
}

void NavigationSpline::SnapObjectToGround(GameObject& item, float offset) {
  const auto hit = Physics::Raycast(item.Position() + kUp * 5.f, -kUp, 100, {.triggers = false});
  if (hit) item.SetPosition(hit->point + kUp * offset);
}

void NavigationSpline::SnapArrowToGround(GameObject& segment) {
  const auto hit = Physics::Raycast(segment.Position() + kUp * 20.f, -kUp, 100, {.triggers = false});
  if (!hit) return;
  segment.SetPosition(hit->point + kUp * 0.2f);
  // Turning the point's up onto the ground normal tilts it to the slope while disturbing its
  // heading as little as possible.
  segment.SetRotation(FromToRotation(segment.Up(), hit->normal) * segment.Rotation());
}

void NavigationSpline::SnapToGround() {
  if (!spline) return;
  for (GameObject* point : spline->ControlPoints()) SnapArrowToGround(*point);
}

// ---- TerrainHelper

void TerrainHelper::ImportTreesFromTerrain() {
  treeInfoList.clear();
  if (!treeRoot) return;
  const Vec3 size{terrainX, terrainY, terrainZ};
  for (GameObject* tree : treeRoot->Children()) {
    const Vec3 scale = tree->LocalScale();
    // Positions are stored as fractions of the terrain size and multiplied back in CreateAllTrees:
    // x 250 on a terrainX of 1000 is kept as 0.25.
    treeInfoList.push_back({.position = tree->LocalPosition() / size,
                            .rotation = tree->LocalEulerAngles().y,
                            .widthScale = scale.x,
                            .heightScale = scale.y});
  }
}

void TerrainHelper::CreateAllTrees() {
  if (!treeRoot) return;
  // Destroying a child changes the child list, so the loop walks a copy.
  for (GameObject* child : std::vector(treeRoot->Children().begin(), treeRoot->Children().end())) DestroyNow(*child);
  const Vec3 size{terrainX, terrainY, terrainZ};
  for (const TreeInfo& info : treeInfoList) {
    if (info.prototypeIndex < 0 || info.prototypeIndex >= std::ssize(treePrefabs)) continue;
    GameObject& tree = Instantiate(treePrefabs[info.prototypeIndex], treeRoot.Get());
    tree.SetLocalPosition(info.position * size);
    tree.SetLocalEulerAngles({0, info.rotation, 0});
    // The width serves both x and z, as the import keeps only x.
    tree.SetLocalScale({info.widthScale, info.heightScale, info.widthScale});
  }
}

}  // namespace carbox
