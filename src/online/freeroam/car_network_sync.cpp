/*
 * Keeps a networked car in step between the players of a room. The client that owns the view
 * writes the car's controls, settings and motion to the stream; the others read them into a mirror
 * and a target pose, and each physics step glide their copy toward that pose and apply the mirror
 * to it. Start gathers the wheels first, since their number sizes the list of cambers that is
 * exchanged. Ownership moves while a player is away: pausing hands the car to someone with focus,
 * and the player's client takes it back after the first state it receives on return.
 */
#include "online/freeroam/car_network_sync.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/driving/wheel_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/mini_map.h"
#include "modes/levels/level_data_manager.h"
#include "online/freeroam/free_mode_car_duobao.h"
#include "online/matching/matching_game_chat.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/blueprint/blueprint_config.h"
#include "vehicle/drivers/car_driver_system.h"
#include "vehicle/input/player_input.h"
#include "world/maps/mini_map.h"

namespace carbox {
namespace {

constexpr float kSnapDistance = 15;  ///< m
constexpr float kGlideRate = 5;      ///< of the gap closed each second
constexpr Vec3 kLabelHeight{0, 2, 0};
constexpr float kLabelScale = 0.25f;
constexpr float kLabelSize = 2.2f;  ///< m at a scale of 1
constexpr Color kOtherCarColor = Color::Hex(0x4DB8FF);
constexpr float kMapIconSize = 18;
constexpr float kDetailedUpTo = 12;  ///< m; farther off, another player's car is drawn as its light stand-in

}  // namespace

namespace {

/// Copies one value between the mirror and the car, in the direction asked.
template <class Mirrored, class Live>
void Pair(bool toCar, Mirrored& mirror, Live& live) {
  if (toCar)
    live = static_cast<Live>(mirror);
  else
    mirror = static_cast<Mirrored>(live);
}

}  // namespace

// One list serves both directions, so the same line reads a value from the car and writes it back.
// Only the way to the car is bounded, before the first value is copied; a sender's values go out
// as they are.
void CarStreamState::Exchange(VehicleController& car, std::span<const Ref<WheelCollider>> wheels, bool toCar) {
  Drivetrain& drive = car.drivetrain;
  EngineSettings& engine = car.engine;
  GearboxSettings& gearbox = car.gearbox;
  DrivingAids& aids = car.aids;
  if (toCar) Bound();
  Pair(toCar, gasInput, car.inputs.throttle);
  Pair(toCar, brakeInput, car.inputs.brake);
  Pair(toCar, steerInput, car.inputs.steer);
  Pair(toCar, handbrakeInput, car.inputs.handbrake);
  Pair(toCar, boostInput, car.inputs.boost);
  Pair(toCar, clutchInput, drive.clutchInput);
  Pair(toCar, gear, drive.currentGear);
  Pair(toCar, direction, drive.direction);
  Pair(toCar, changingGear, drive.changingGear);
  Pair(toCar, semiAutomaticGear, car.semiAutomaticGear);
  Pair(toCar, fuelInput, drive.fuelInput);
  Pair(toCar, engineRunning, drive.engineRunning);
  Pair(toCar, lowBeamHeadLightsOn, car.lowBeamHeadLightsOn);
  Pair(toCar, highBeamHeadLightsOn, car.highBeamHeadLightsOn);
  Pair(toCar, indicatorsOn, car.indicatorsOn);
  // Cambers go by wheel index, up to the shorter of the two lists, so both ends need their wheels
  // in the same order.
  for (size_t i = 0; i < cambers.size() && i < wheels.size(); ++i)
    if (wheels[i]) Pair(toCar, cambers[i], wheels[i]->camber);
  Pair(toCar, applyEngineTorqueToExtraRearWheelColliders, car.applyEngineTorqueToExtraRearWheelColliders);
  Pair(toCar, _wheelTypeChoise, car.wheelType);
  Pair(toCar, canGoReverseNow, car.canGoReverseNow);
  Pair(toCar, engineTorque, engine.maxTorque);
  Pair(toCar, brakeTorque, car.brakeTorque);
  Pair(toCar, minEngineRPM, engine.minRpm);
  Pair(toCar, maxEngineRPM, engine.maxRpm);
  Pair(toCar, engineInertia, engine.inertia);
  Pair(toCar, useRevLimiter, engine.useRevLimiter);
  Pair(toCar, useExhaustFlame, engine.useExhaustFlame);
  Pair(toCar, highspeedsteerAngle, car.highSpeedSteerAngle);
  Pair(toCar, highspeedsteerAngleAtspeed, car.highSpeedSteerAngleAtSpeed);
  Pair(toCar, antiRollFrontHorizontal, car.antiRollFrontHorizontal);
  Pair(toCar, antiRollRearHorizontal, car.antiRollRearHorizontal);
  Pair(toCar, antiRollVertical, car.antiRollVertical);
  Pair(toCar, maxspeed, car.maxSpeed);
  Pair(toCar, engineHeat, drive.engineHeat);
  Pair(toCar, engineHeatMultiplier, engine.heatRate);
  Pair(toCar, totalGears, gearbox.totalGears);
  Pair(toCar, gearShiftingDelay, gearbox.shiftDelay);
  Pair(toCar, gearShiftingThreshold, gearbox.shiftThreshold);
  Pair(toCar, clutchInertia, gearbox.clutchInertia);
  Pair(toCar, NGear, drive.neutral);
  Pair(toCar, launched, drive.launched);
  Pair(toCar, ABS, aids.ABS);
  Pair(toCar, TCS, aids.TCS);
  Pair(toCar, ESP, aids.ESP);
  Pair(toCar, steeringHelper, aids.steeringHelper);
  Pair(toCar, tractionHelper, aids.tractionHelper);
  Pair(toCar, applyCounterSteering, aids.applyCounterSteering);
  Pair(toCar, useNOS, engine.useNOS);
  Pair(toCar, useTurbo, engine.useTurbo);
}

void CarStreamState::Bound() {
  // Another player can send any number. These hold every car that can be built, and keep the copy's physics sound:
  // the engine divides by its top revs and its inertia.
  for (float* share : {&gasInput, &brakeInput, &handbrakeInput, &boostInput, &clutchInput, &fuelInput, &launched,
                       &gearShiftingThreshold})
    *share = std::clamp(*share, 0.f, 1.f);
  steerInput = std::clamp(steerInput, -1.f, 1.f);
  // The number of gears is settled first because it limits the gear: 6 gears and a gear of 9 give
  // 5, and 0 gears become 1 with gear 0.
  totalGears = std::clamp(totalGears, 1, 32);
  gear = std::clamp(gear, 0, totalGears - 1);
  direction = direction < 0 ? -1 : 1;
  indicatorsOn = std::clamp(indicatorsOn, 0, static_cast<int32_t>(Indicators::Both));
  _wheelTypeChoise = std::clamp(_wheelTypeChoise, 0, static_cast<int32_t>(WheelType::BIASED));
  for (float& camber : cambers) camber = std::clamp(camber, -30.f, 30.f);
  engineTorque = std::clamp(engineTorque, 0.f, 1e4f);
  brakeTorque = std::clamp(brakeTorque, 0.f, 1e5f);
  minEngineRPM = std::clamp(minEngineRPM, 0.f, 2e4f);
  // Needs the minimum to be bounded already: at its limit of 20000 the top lies between 20100 and
  // 30000, so the clamp's lower bound stays below its upper one.
  maxEngineRPM = std::clamp(maxEngineRPM, minEngineRPM + 100, 3e4f);
  engineInertia = std::clamp(engineInertia, 0.01f, 10.f);
  highspeedsteerAngle = std::clamp(highspeedsteerAngle, 0.f, 90.f);
  highspeedsteerAngleAtspeed = std::clamp(highspeedsteerAngleAtspeed, 1.f, 1000.f);
  for (float* stiffness : {&antiRollFrontHorizontal, &antiRollRearHorizontal, &antiRollVertical})
    *stiffness = std::clamp(*stiffness, 0.f, 1e6f);
  maxspeed = std::clamp(maxspeed, 0.f, 1000.f);
  engineHeat = std::clamp(engineHeat, -50.f, 1000.f);
  engineHeatMultiplier = std::clamp(engineHeatMultiplier, 0.f, 100.f);
  gearShiftingDelay = std::clamp(gearShiftingDelay, 0.f, 10.f);
  clutchInertia = std::clamp(clutchInertia, 0.001f, 10.f);
}

// Position is held per axis, speed by its length: a velocity of 300 on all three axes has a length
// of about 520, so it is scaled by 0.577 to about 173 each and keeps its direction.
void BoundMotion(Vec3& position, Vec3& velocity) {
  constexpr float kFarthest = 1e5f, kFastest = 300;  // m, m/s
  position = glm::clamp(position, Vec3(-kFarthest), Vec3(kFarthest));
  velocity = glm::clamp(velocity, Vec3(-kFastest), Vec3(kFastest));  // first, so that its length does not overflow
  if (const float speed = Length(velocity); speed > kFastest) velocity *= kFastest / speed;
}

// The same calls write and read, so the order of the fields is the format: a field added or moved
// must change on both ends together. The number of cambers is not sent, so both ends must have the
// same number of wheels for the values after them to line up.
bool CarStreamState::Pass(net::Stream& stream) {
  if (!stream(gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput, gear, direction, changingGear,
              semiAutomaticGear, fuelInput, engineRunning, lowBeamHeadLightsOn, highBeamHeadLightsOn, indicatorsOn))
    return false;
  for (float& camber : cambers)
    if (!stream(camber)) return false;
  return stream(applyEngineTorqueToExtraRearWheelColliders, _wheelTypeChoise, canGoReverseNow, engineTorque,
                brakeTorque, minEngineRPM, maxEngineRPM, engineInertia, useRevLimiter, useExhaustFlame,
                highspeedsteerAngle, highspeedsteerAngleAtspeed, antiRollFrontHorizontal, antiRollRearHorizontal,
                antiRollVertical, maxspeed, engineHeat, engineHeatMultiplier, totalGears, gearShiftingDelay,
                gearShiftingThreshold, clutchInertia, NGear, launched, ABS, TCS, ESP, steeringHelper, tractionHelper,
                applyCounterSteering, useNOS, useTurbo);
}

// A gap of 15 m or more is jumped. A smaller one is closed gradually toward where the car should
// be by now: at 20 m/s and 0.1 s after the last state the target lies 2 m ahead, and a step of
// 0.02 s covers 5 * 0.02, a tenth of the way. The share stops at 1, so a step over 0.2 s does not
// overshoot.
RemotePose SmoothToward(const RemotePose& current, Vec3 received, Quat receivedRotation, Vec3 velocity, float age,
                        float stepSeconds) {
  if (Distance(current.position, received) >= kSnapDistance) return {received, receivedRotation};
  const Vec3 target = received + velocity * age;
  const float share = std::clamp(kGlideRate * stepSeconds, 0.f, 1.f);
  // A quaternion and its negative are the same rotation; flipping the received one when the dot
  // product is negative makes the blend turn the short way. Blending changes the length, hence the
  // normalising.
  return {Lerp(current.position, target, share), glm::normalize(glm::lerp(current.rotation, glm::dot(current.rotation, receivedRotation) < 0 ? -receivedRotation : receivedRotation, share))};
}

net::NetworkView* CarNetworkSync::View() const { return Object().Get<net::NetworkView>(); }

void CarNetworkSync::UseStandIn(GameObject& root) {
  const auto* car = root.Get<BaseCar>();
  if (!makeStandIn || !car) return;
  const BlueprintRuntimeRowData* body = car->OptionalCombineData ? car->OptionalCombineData->GetRowData(kBodyRowId) : nullptr;
  const Color paint = body && !body->materialDisplayData.colors.empty() ? body->materialDisplayData.colors.front() : kWhite;
  const std::vector<Renderer*> detailed = root.GetAllInChildren<Renderer>(Inactive::Include);
  GameObject* standIn = makeStandIn(root, car->ConfigId, paint);
  if (!standIn) return;
  // The meshes of both are measured to the car itself, so that no part of it is missing, nor drawn twice, as one takes
  // over; an effect such as the shadow patch keeps its own measure.
  for (Renderer* renderer : detailed) {
    if (renderer->maxDistance < kDetailedUpTo) continue;  // gone before then
    renderer->maxDistance = kDetailedUpTo;
    if (dynamic_cast<MeshRenderer*>(renderer)) renderer->distanceAnchor = root;
  }
  SetVisibleRange(*standIn, root, kDetailedUpTo, kInfinity);
  // The stand-in's windows are dark, and its driver is seated after this.
  if (auto* seats = root.Get<CarDriverSystem>()) {
    seats->drawFiguresUpTo = kDetailedUpTo;
    seats->LimitFigures();
  }
}

void CarNetworkSync::Start() {
  net::NetworkView* view = View();
  if (!net::Rooms().InRoom() || !view || view->Number() == 0) {
    SetEnabled(false);
    return;
  }
  if (!view->IsMine()) {
    // Another player's car must not answer to this player's controls.
    if (auto* input = Object().Get<PlayerInputBase>()) DestroyNow(*input);
    // A room holds up to 21 cars, and the player watches their own.
    UseStandIn(Object());
    if (MiniMapManager* map = MiniMapManager::Instance(); map && map->miniMap)
      miniMapIcon = map->miniMap->AddIcon(Object(), "car", kOtherCarColor, kMapIconSize);
  }
  if (Matching_GameChat::ins) Matching_GameChat::ins->RegCarViews(*view);
  const net::Room* room = net::Rooms().CurrentRoom();
  if (LevelDataManager::CurrentLevelIs(LevelType::FreeOnline) && view->OwnerActor() != room->master)
    Object().Add<FreeMode_Car_Duobao>().Init();

  carController = Object().Get<VehicleController>();
  for (WheelCollider* wheel : Object().GetAllInChildren<WheelCollider>(Inactive::Include))
    wheelColliders.emplace_back(*wheel);
  // Sized before any exchange: the loops over the cambers follow this length, both for the car and
  // for the stream.
  mirror.cambers.assign(wheelColliders.size(), 0);
  rigid = Object().Get<Rigidbody>();

  GameObject& label = Object().AddChild("NickName TextMesh", kLabelHeight);
  label.SetLocalScale(Vec3(kLabelScale));
  auto& text = label.Add<TextMesh>("", kLabelSize);
  text.outlined = true;
  nicknameText = text;

  GetValues();
  Object().SetName(Object().Name() + std::to_string(view->Number()));
  // Records who held the car at its start and does not change when ownership moves, which tells
  // the player's own car from one held for somebody else.
  playerCreate = view->IsMine();
  net::Rooms().SetOwnProperty("Focus", true);
}

void CarNetworkSync::GetValues() {
  correctPlayerPos = Object().Position();
  correctPlayerRot = Object().Rotation();
  if (carController) mirror.Exchange(*carController, wheelColliders, false);
}

void CarNetworkSync::FixedUpdate() {
  net::NetworkView* view = View();
  if (!carController || !view) return;
  isMine = view->IsMine();
  // Only the client that both made and owns the car drives it. One that holds it for an absent
  // player has isMine without playerCreate, so the car stays under external control there.
  carController->externalController = !(isMine && playerCreate);
  carController->canControl = isMine && playerCreate;
  if (isMine) {
    if (nicknameText && !nicknameText->GetText().empty()) nicknameText->SetText("");
    return;
  }
  if (!heard) return;  // it keeps the pose it was made with
  // The age counts from the arrival of the last state, so the target keeps moving ahead along the
  // last velocity while no new one comes.
  const RemotePose next = SmoothToward({Object().Position(), Object().Rotation()}, correctPlayerPos, correctPlayerRot,
                                       currentVelocity, static_cast<float>(Time::Now() - updateTime), Time::FixedDelta());
  Object().SetPose(next.position, next.rotation);
  if (rigid) rigid->SetVelocity(currentVelocity);
  mirror.Exchange(*carController, wheelColliders, true);

  const net::Player* owner = view->Owner();
  if (nicknameText && owner) nicknameText->SetLiteral(owner->nickname);
  if (const Camera* camera = Camera::Main(); camera && nicknameText) {
    GameObject& label = nicknameText->Object();
    label.LookAt(camera->Object().Position());
    label.Rotate({0, 180, 0});
  }
}

void CarNetworkSync::OnStreamState(net::Stream& stream) {
  if (!carController) return;
  if (stream.IsWriting()) {
    // Copying the mirror brings along a camber list of the right length, and the mirror itself
    // stays untouched by sending.
    CarStreamState now = mirror;
    now.Exchange(*carController, wheelColliders, false);
    Vec3 position = Object().Position(), velocity = rigid ? rigid->Velocity() : kZero;
    Quat rotation = Object().Rotation();
    now.Pass(stream);
    stream(position, rotation, velocity);
    return;
  }
  // Reads in the order written above: state, then pose and velocity. If either read fails, heard
  // and updateTime keep their old values.
  if (!mirror.Pass(stream) || !stream(correctPlayerPos, correctPlayerRot, currentVelocity)) return;
  BoundMotion(correctPlayerPos, currentVelocity);
  heard = true;
  updateTime = Time::Now();
  // The first state after a return tells where the car has got to, so ownership is taken back only
  // then; clearing the flag makes this happen once for each return.
  if (std::exchange(waitForSync, false))
    if (net::NetworkView* view = View()) view->TransferOwnership(net::Rooms().LocalActor());
}

// On return only the player's own car is marked for taking back. On pausing, a car that this
// client holds goes to the first player with focus and a different nickname, even if it was held
// for somebody else; if there is none, it stays here.
void CarNetworkSync::OnApplicationPause(bool paused) {
  net::NetworkView* view = View();
  if (!view || !net::Rooms().InRoom()) return;
  if (!paused) {
    if (!playerCreate) return;
    net::Rooms().SetOwnProperty("Focus", true);
    waitForSync = true;
    return;
  }
  if (!view->IsMine()) return;
  net::Rooms().SetOwnProperty("Focus", false);
  for (const net::Player& player : net::Rooms().Players())
    if (player.nickname != net::Rooms().Nickname() && player.properties.Flag("Focus"))
      return view->TransferOwnership(player.actor);
}

// Goes by who made the car, not by who holds it at that moment, so a car held for another player
// is not destroyed here.
void CarNetworkSync::OnApplicationQuit() {
  if (playerCreate) DestroyNow(Object());
}

}  // namespace carbox
