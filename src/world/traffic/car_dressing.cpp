/*
 * Dresses traffic cars with plates, lamps, wheels that hide at a distance, and trailers. The lamp
 * rig and the trailer find their car by searching up the hierarchy and write themselves into it
 * when they start, so code that reaches them through the car depends on that Start having run.
 * From then on the lamps poll the car's brake and turn state, while a trailer changes only when
 * SetPhysic is called. Lamps and wheels save work by testing the distance to the player and by
 * remembering the last state they applied.
 */
#include "world/traffic/car_dressing.h"

#include "engine/core/time.h"
#include "engine/driving/wheel_collider.h"
#include "engine/math/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "world/environment/sky_controller.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"

namespace carbox {
namespace {

constexpr Color kHeadGlow{1, 0.95f, 0.82f}, kBrakeGlow{1, 0.1f, 0.06f}, kIndicatorGlow{1, 0.55f, 0.05f};
constexpr float kBlinkSeconds = 0.8f;

/// The cars about the player come out together, and each plate's picture is drawn when it is first seen, a few
/// milliseconds each: their numbers are set a car a frame, so that no one frame draws them all.
float PlateDelay() {
  constexpr float kAfterComingOut = 0.1f, kFrameSeconds = 1.f / 60;
  static uint64_t frame = 0;
  static int setBefore = 0;  ///< plates that came out earlier in the same frame
  // The stored frame is swapped for the current one on each call, so the count restarts with the
  // first plate of a new frame. Four plates enabled in one frame wait about 0.1, 0.117, 0.133 and
  // 0.15 s.
  if (std::exchange(frame, Time::Frame()) != Time::Frame()) setBefore = 0;
  return kAfterComingOut + static_cast<float>(setBefore++) * kFrameSeconds;
}

}  // namespace

// ---- NPCLicensePlate

void NPCLicensePlate::Awake() {
  for (TextMesh* text : Object().GetAllInChildren<TextMesh>(Inactive::Include)) texts.emplace_back(text);
  // A list that is already filled is kept. Otherwise this makes 23 letters, as the loop ends
  // before Z.
  if (letterList.empty())
    for (char letter = 'A'; letter <= 'Y'; ++letter)
      if (letter != 'I' && letter != 'O') letterList.emplace_back(1, letter);
}

void NPCLicensePlate::OnEnable() {
  Invoke(
      PlateDelay(), [this] { SetNumber(); }, "SetNumber");
}

std::string NPCLicensePlate::TrailNumber() {
  Random& random = Random::Global();
  std::string number;
  for (int i = 0; i < 5; ++i) {
    // A digit is drawn even when a letter then replaces it. With no letters the digit stays, so
    // Pick is never given an empty list.
    std::string character(1, static_cast<char>('0' + random.Range(0, 10)));
    if (random.Range(0, 5) == 0 && !letterList.empty()) character = random.Pick(letterList);
    number += character;
  }
  return number;
}

void NPCLicensePlate::SetNumber() {
  // The number is drawn once, before the loop, so that all labels of one car agree.
  const std::string text = fmt::format("{}·{}", TitalString(), TrailNumber());
  for (const auto& label : texts)
    if (label) label->SetText(text);
}

// ---- NpcCarLightingController

void NpcCarLightingController::Start() {
  carAIController = Object().GetInParent<CarAIController>();
  if (carAIController) carAIController->lightingController = this;
  // `lit` starts at -1, which matches no level, so these calls do reach the materials. The
  // headlights wait for Update.
  for (const Group group : {kBrake, kLeft, kRight}) Set(group, false, {});
}

void NpcCarLightingController::Set(Group group, int level, Color glow) {
  // Only the level is compared, not the colour, so a new glow at an unchanged level has no effect.
  // Keep to one glow for each group.
  if (lit[group] == level) return;
  lit[group] = level;
  const auto& lamps = group == kHead    ? headLights
                      : group == kBrake ? breakLights
                      : group == kLeft  ? leftIndicatorLights
                                        : rightIndicatorLights;
  for (const auto& lamp : lamps)
    if (lamp) lamp->OwnMaterial()->SetEmission(level == 0 ? Color{0, 0, 0, 1} : level == 1 ? glow * 0.6f : glow);
}

void NpcCarLightingController::Update() {
  CarAIController* car = carAIController.Get();
  if (!car) return;
  const bool night = SkyController::IsNight;
  Set(kHead, night, kHeadGlow);
  // At night the rear lamps glow dimly as tail lights, and brighten when braking.
  if (!PlayerPoint::IsIn(Object(), 200)) {
    // Distant cars show no braking or blinking. The hazard countdown below is not reached either:
    // a car with 3 s left still has 3 s when it is next in range.
    Set(kBrake, night ? 1 : 0, kBrakeGlow);
    for (const Group group : {kLeft, kRight}) Set(group, false, {});
    return;
  }
  Set(kBrake, car->isAIBreak ? 2 : night ? 1 : 0, kBrakeGlow);
  // The phase comes from the shared clock, so lamps on different cars flash together, 0.4 s on and
  // 0.4 s off. At 2.5 s the remainder is 0.1, lit; at 2.9 s it is 0.5, dark.
  const bool blink = std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2;
  emergencyTime -= Time::Delta();
  using Direction = CarAIController::NextDirection;
  const bool hazard = emergencyTime > 0;
  Set(kLeft, blink && (hazard || car->nextDirection == Direction::Left), kIndicatorGlow);
  Set(kRight, blink && (hazard || car->nextDirection == Direction::Right), kIndicatorGlow);
}

// ---- ShowHideWheels

void ShowHideWheels::Start() {
  // A list filled beforehand wins over the search by name.
  if (!wheelsList.empty()) return;
  Object().Visit(
      [&](GameObject& each) {
        if (each.Get<MeshRenderer>() &&
            (each.Name().find("wheel") != std::string::npos || each.Name().find("Wheel") != std::string::npos))
          wheelsList.emplace_back(each);
      },
      Inactive::Include);
}

void ShowHideWheels::Update() {
  const bool show = PlayerPoint::IsIn(Object(), hideDistance);
  // `shown` starts true, so a car that begins in range touches no renderer until it first leaves.
  if (show == shown) return;
  shown = show;
  for (const auto& wheel : wheelsList)
    if (wheel)
      if (auto* renderer = wheel->Get<MeshRenderer>()) renderer->SetEnabled(show);
}

// ---- Trailers

void BoxColliderManager::Init(BoxCollider& box) {
  boxCollider = box;
  isTrigger = box.IsTrigger();
}

void BoxColliderManager::SetPhysic(bool isOpen) {
  // With physics off the box is solid, even one authored as a trigger; turning physics on brings
  // the recorded flag back.
  if (boxCollider) boxCollider->SetTrigger(isOpen ? isTrigger : false);
}

void ParentOfTrailer::InitTag() {
  if (par) Object().SetTag(par->Tag());
}

void ParentOfTrailer::SetPhysic(bool isOpen) {
  isPhysic = isOpen;
  if (rig) rig->SetKinematic(!isOpen);
  for (BoxColliderManager& box : boxColliderList) box.SetPhysic(isOpen);
}

void ParentOfTrailer::Start() {
  if (GameObject* parent = Object().Parent())
    if (auto* car = parent->GetInParent<CarAIController>()) {
      carAIController = car;
      car->trailer = this;
      car->hasTrailer = true;
      // A towing car that is already set, as AddTrailer does, is kept.
      if (!par) par = car->Object();
    }
  rig = Object().Get<Rigidbody>();
  for (BoxCollider* box : Object().GetAllInChildren<BoxCollider>(Inactive::Include))
    boxColliderList.emplace_back().Init(*box);
  // Must follow the collection of the body and boxes, since SetPhysic works on them. The trailer
  // now rides as a kinematic child, so the joint that AddTrailer made is removed.
  SetPhysic(false);
  if (RagdollJoint* hitch = Object().Get<RagdollJoint>()) DestroyNow(*hitch);
}

void AddTrailer::Init() {
  if (trailer || !trailerPrefab) return;
  GameObject& truck = Object();
  GameObject& made = Instantiate(trailerPrefab, truck.TransformPoint(trailerInitPosition), truck.Rotation());
  auto& hitch = made.GetOrAdd<RagdollJoint>();
  hitch.connectedBody = truck.Get<Rigidbody>();
  // Pairs every trailer collider with every truck collider: 2 against 3 gives 6 calls. The trailer
  // is not yet the truck's child, so the truck's search does not return the trailer's own
  // colliders.
  for (Collider* own : made.GetAllInChildren<Collider>(Inactive::Include))
    for (Collider* other : truck.GetAllInChildren<Collider>(Inactive::Include)) Physics::IgnoreCollision(*own, *other);
  auto& side = made.GetOrAdd<ParentOfTrailer>();
  side.par = truck;
  side.InitTag();
  made.SetPosition(made.Position() + kUp * 0.3f);
  made.SetParent(&truck);
  trailer = made;
}

void AddTrailer::OnDestroy() {
  // Covers a trailer that has been moved out from under the truck; one that is still its child is
  // not destroyed separately.
  if (trailer && trailer->Parent() != &Object()) Destroy(*trailer);
}

GameObject* NPCTrailerGroup::Create() const {
  if (!trailerPrefab) return nullptr;
  GameObject& trailer = Instantiate(trailerPrefab);
  if (!goodsList.empty()) {
    GameObject& goods = Instantiate(Random::Global().Pick(goodsList), &trailer);
    goods.SetLocalPosition(kZero);
    goods.SetLocalRotation(kIdentity);
    goods.SetLocalScale(kOne);
  }
  return &trailer;
}

void NPCTrailerCreater::CreateRandomTrailer() {
  if (trailerPrefabList.empty()) return;
  GameObject* trailer = Random::Global().Pick(trailerPrefabList).Create();
  // A picked group without a prefab gives null, and the car then goes without a trailer.
  if (!trailer) return;
  trailer->SetParent(trailerParent ? trailerParent.Get() : &Object(), false);
  trailer->SetLocalPosition(kZero);
  trailer->SetLocalRotation(kIdentity);
  trailer->SetLocalScale(kOne);
  trailer->Add<ShowHideWheels>();
}

void NpcCarLightingMove::CheckAndMove() {
  auto* car = Object().GetInParent<CarAIController>();
  // The lamp rig registers with the car in its own Start; before that there is nothing to move.
  if (!car || !car->lightingController) return;
  NpcCarLightingController& rig = *car->lightingController;
  const auto move = [](std::vector<Ref<Renderer>>& lamps, const std::vector<Ref<GameObject>>& mounts) {
    // Lamps and mounts pair up by index, and extras are left alone: with three lamps and two
    // mounts, the first two move. An empty entry skips only its own pair.
    for (size_t i = 0; i < lamps.size() && i < mounts.size(); ++i) {
      if (!lamps[i] || !mounts[i]) continue;
      lamps[i]->Object().SetParent(mounts[i].Get(), false);
      lamps[i]->Object().SetLocalPosition(kZero);
    }
  };
  move(rig.breakLights, breakLights);
  move(rig.leftIndicatorLights, leftIndicatorLights);
  move(rig.rightIndicatorLights, rightIndicatorLights);
}

}  // namespace carbox
