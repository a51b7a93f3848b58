/*
 * Drops the crate on its owner's client and shows it to the contestants elsewhere. The owner's
 * physics decides when it has landed and who touches it first, and streams pose, velocity and the
 * drop flag. Copies run no physics of their own and glide toward the last message in FixedUpdate.
 * Init must follow Awake, which finds the body that Init sets falling, and it alone turns isServer
 * on.
 */
#include "online/freeroam/free_mode_des_duobao.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/mini_map.h"
#include "online/freeroam/car_network_sync.h"
#include "online/freeroam/free_mode_car_duobao.h"
#include "online/freeroam/free_mode_server_duobao.h"
#include "world/maps/mini_map.h"

namespace carbox {
namespace {

constexpr float kFallSpeed = 10;    ///< m/s at the start
constexpr float kLandedSpeed = 1;   ///< m/s
constexpr Color kCrateMapColor = Color::Hex(0xFFC640);
constexpr float kCrateMapIconSize = 26;

}  // namespace

void FreeMode_Des_Duobao::Awake() {
  const auto* view = Object().Get<net::NetworkView>();
  const bool owned = !view || view->IsMine();
  if (!owned && !net::Rooms().OwnProperties().Flag(DuobaoKeys::inGame)) {
    Destroy(Object());
    return;
  }
  child1 = Object().Child(0) ? Ref<GameObject>(*Object().Child(0)) : Ref<GameObject>();
  child2 = Object().Child(1) ? Ref<GameObject>(*Object().Child(1)) : Ref<GameObject>();
  child3 = Object().Child(2) ? Ref<GameObject>(*Object().Child(2)) : Ref<GameObject>();
  mr = Object().Get<MeshRenderer>();
  rig = Object().Get<Rigidbody>();
  fristHit = true;
  // A copy stays where it was made until the owner's first message.
  correctPlayerPos = Object().Position();
  correctPlayerRot = Object().Rotation();
  updateTime = Time::Now();
  // A kinematic body is not moved by gravity or contacts, which would otherwise pull against the
  // streamed pose.
  if (!owned && rig) rig->SetKinematic(true);
  ShowLanded(false);
  // The contestants are spread over the car park, and it may come down behind them.
  if (MiniMapManager* map = MiniMapManager::Instance(); map && map->miniMap)
    map->miniMap->AddIcon(Object(), "crate", kCrateMapColor, kCrateMapIconSize);
}

void FreeMode_Des_Duobao::Init(Action onFirstTouch) {
  drop = true;
  firstCB = std::move(onFirstTouch);
  const auto* view = Object().Get<net::NetworkView>();
  isServer = !view || view->IsMine();
  // The push is needed as well as quick: Update takes any speed under 1 m/s for a landing, so a
  // crate starting at rest would count as landed on its first frame.
  if (rig) rig->SetVelocity({0, -kFallSpeed, 0});
}

void FreeMode_Des_Duobao::ShowLanded(bool landed) {
  if (child1) child1->SetActive(!landed);
  if (mr) mr->SetEnabled(!landed);
  if (child2) child2->SetActive(landed);
  if (child3) child3->SetActive(landed);
}

void FreeMode_Des_Duobao::Update() {
  if (!isServer || !drop || !rig || Length(rig->Velocity()) >= kLandedSpeed) return;
  drop = false;
  ShowLanded(true);
  Log::Info("空投落到地面");
}

void FreeMode_Des_Duobao::FixedUpdate() {
  if (isServer) return;
  const RemotePose next = SmoothToward({Object().Position(), Object().Rotation()}, correctPlayerPos, correctPlayerRot,
                                       currentVelocity, static_cast<float>(Time::Now() - updateTime),
                                       Time::FixedDelta());
  Object().SetPose(next.position, next.rotation);
  // Copies have no landing test; they follow the owner's drop flag.
  ShowLanded(!drop);
}

void FreeMode_Des_Duobao::OnCollisionEnter(const Collision& collision) {
  if (!isServer || !fristHit) return;
  auto* car = collision.Other().GetInParent<FreeMode_Car_Duobao>();
  if (!car || car->fds != FreeMode_Duobao_Status::InGame) return;
  Log::Info("碰撞到了车辆，并执行了车辆空投赋值函数");
  // Cleared before the callback and GetDes, so that a second car touching the crate before it is
  // gone gets nothing. Landing is not required: a contestant may catch it while it falls.
  fristHit = false;
  if (firstCB) firstCB();
  car->GetDes();
  Destroy(Object());
}

// Writing and reading must name the same four values in the same order. The arrival time is noted
// because FixedUpdate moves the copy on by velocity times the age of the message.
void FreeMode_Des_Duobao::OnStreamState(net::Stream& stream) {
  if (stream.IsWriting()) {
    Vec3 position = Object().Position(), velocity = rig ? rig->Velocity() : kZero;
    Quat rotation = Object().Rotation();
    stream(position, rotation, velocity, drop);
    return;
  }
  if (!stream(correctPlayerPos, correctPlayerRot, currentVelocity, drop)) return;
  BoundMotion(correctPlayerPos, currentVelocity);
  updateTime = Time::Now();
}

}  // namespace carbox
