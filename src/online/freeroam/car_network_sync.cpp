#include "online/freeroam/car_network_sync.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/driving/wheel_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/mini_map.h"
#include "modes/levels/level_data_manager.h"
#include "online/freeroam/free_mode_car_duobao.h"
#include "online/matching/matching_game_chat.h"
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
constexpr float kOtherCarsDetail = 2.5f;  ///< other players' cars lose detail as if this many times farther

}  // namespace

void CarStreamState::Take(const VehicleController& car, std::span<const Ref<WheelCollider>> wheels) {
  const Drivetrain& drive = car.drivetrain;
  gasInput = car.inputs.throttle;
  brakeInput = car.inputs.brake;
  steerInput = car.inputs.steer;
  handbrakeInput = car.inputs.handbrake;
  boostInput = car.inputs.boost;
  clutchInput = drive.clutchInput;
  gear = drive.currentGear;
  direction = drive.direction;
  changingGear = drive.changingGear;
  semiAutomaticGear = car.semiAutomaticGear;
  fuelInput = drive.fuelInput;
  engineRunning = drive.engineRunning;
  lowBeamHeadLightsOn = car.lowBeamHeadLightsOn;
  highBeamHeadLightsOn = car.highBeamHeadLightsOn;
  indicatorsOn = static_cast<int32_t>(car.indicatorsOn);
  for (size_t i = 0; i < cambers.size() && i < wheels.size(); ++i) cambers[i] = wheels[i] ? wheels[i]->camber : 0;
  applyEngineTorqueToExtraRearWheelColliders = car.applyEngineTorqueToExtraRearWheelColliders;
  _wheelTypeChoise = static_cast<int32_t>(car.wheelType);
  canGoReverseNow = car.canGoReverseNow;
  engineTorque = car.engine.maxTorque;
  brakeTorque = car.brakeTorque;
  minEngineRPM = car.engine.minRpm;
  maxEngineRPM = car.engine.maxRpm;
  engineInertia = car.engine.inertia;
  useRevLimiter = car.engine.useRevLimiter;
  useExhaustFlame = car.engine.useExhaustFlame;
  highspeedsteerAngle = car.highSpeedSteerAngle;
  highspeedsteerAngleAtspeed = car.highSpeedSteerAngleAtSpeed;
  antiRollFrontHorizontal = car.antiRollFrontHorizontal;
  antiRollRearHorizontal = car.antiRollRearHorizontal;
  antiRollVertical = car.antiRollVertical;
  maxspeed = car.maxSpeed;
  engineHeat = drive.engineHeat;
  engineHeatMultiplier = car.engine.heatRate;
  totalGears = car.gearbox.totalGears;
  gearShiftingDelay = car.gearbox.shiftDelay;
  gearShiftingThreshold = car.gearbox.shiftThreshold;
  clutchInertia = car.gearbox.clutchInertia;
  NGear = drive.neutral;
  launched = drive.launched;
  ABS = car.aids.ABS;
  TCS = car.aids.TCS;
  ESP = car.aids.ESP;
  steeringHelper = car.aids.steeringHelper;
  tractionHelper = car.aids.tractionHelper;
  applyCounterSteering = car.aids.applyCounterSteering;
  useNOS = car.engine.useNOS;
  useTurbo = car.engine.useTurbo;
}

void CarStreamState::Apply(VehicleController& car, std::span<const Ref<WheelCollider>> wheels) const {
  Drivetrain& drive = car.drivetrain;
  car.inputs.throttle = gasInput;
  car.inputs.brake = brakeInput;
  car.inputs.steer = steerInput;
  car.inputs.handbrake = handbrakeInput;
  car.inputs.boost = boostInput;
  drive.clutchInput = clutchInput;
  drive.currentGear = gear;
  drive.direction = direction;
  drive.changingGear = changingGear;
  car.semiAutomaticGear = semiAutomaticGear;
  drive.fuelInput = fuelInput;
  drive.engineRunning = engineRunning;
  car.lowBeamHeadLightsOn = lowBeamHeadLightsOn;
  car.highBeamHeadLightsOn = highBeamHeadLightsOn;
  car.indicatorsOn = static_cast<Indicators>(std::clamp(indicatorsOn, 0, 3));
  for (size_t i = 0; i < cambers.size() && i < wheels.size(); ++i)
    if (wheels[i]) wheels[i]->camber = cambers[i];
  car.applyEngineTorqueToExtraRearWheelColliders = applyEngineTorqueToExtraRearWheelColliders;
  car.wheelType = static_cast<WheelType>(std::clamp(_wheelTypeChoise, 0, 3));
  car.canGoReverseNow = canGoReverseNow;
  car.engine.maxTorque = engineTorque;
  car.brakeTorque = brakeTorque;
  car.engine.minRpm = minEngineRPM;
  car.engine.maxRpm = maxEngineRPM;
  car.engine.inertia = engineInertia;
  car.engine.useRevLimiter = useRevLimiter;
  car.engine.useExhaustFlame = useExhaustFlame;
  car.highSpeedSteerAngle = highspeedsteerAngle;
  car.highSpeedSteerAngleAtSpeed = highspeedsteerAngleAtspeed;
  car.antiRollFrontHorizontal = antiRollFrontHorizontal;
  car.antiRollRearHorizontal = antiRollRearHorizontal;
  car.antiRollVertical = antiRollVertical;
  car.maxSpeed = maxspeed;
  drive.engineHeat = engineHeat;
  car.engine.heatRate = engineHeatMultiplier;
  car.gearbox.totalGears = totalGears;
  car.gearbox.shiftDelay = gearShiftingDelay;
  car.gearbox.shiftThreshold = gearShiftingThreshold;
  car.gearbox.clutchInertia = clutchInertia;
  drive.neutral = NGear;
  drive.launched = launched;
  car.aids.ABS = ABS;
  car.aids.TCS = TCS;
  car.aids.ESP = ESP;
  car.aids.steeringHelper = steeringHelper;
  car.aids.tractionHelper = tractionHelper;
  car.aids.applyCounterSteering = applyCounterSteering;
  car.engine.useNOS = useNOS;
  car.engine.useTurbo = useTurbo;
}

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

RemotePose SmoothToward(const RemotePose& current, Vec3 received, Quat receivedRotation, Vec3 velocity, float age,
                        float stepSeconds) {
  if (Distance(current.position, received) >= kSnapDistance) return {received, receivedRotation};
  const Vec3 target = received + velocity * age;
  const float share = std::clamp(kGlideRate * stepSeconds, 0.f, 1.f);
  return {Lerp(current.position, target, share), glm::normalize(glm::lerp(current.rotation, glm::dot(current.rotation, receivedRotation) < 0 ? -receivedRotation : receivedRotation, share))};
}

net::NetworkView* CarNetworkSync::View() const { return Object().Get<net::NetworkView>(); }

void CarNetworkSync::Start() {
  net::NetworkView* view = View();
  if (!net::Rooms().InRoom() || !view || view->Number() == 0) {
    SetEnabled(false);
    return;
  }
  if (!view->IsMine()) {
    if (auto* input = Object().Get<PlayerInputBase>()) DestroyNow(*input);
    // A room holds up to 21 cars, and the player watches their own.
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>(Inactive::Include))
      renderer->distanceScale = kOtherCarsDetail;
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
  mirror.cambers.assign(wheelColliders.size(), 0);
  rigid = Object().Get<Rigidbody>();

  GameObject& label = Object().AddChild("NickName TextMesh", kLabelHeight);
  label.SetLocalScale(Vec3(kLabelScale));
  auto& text = label.Add<TextMesh>("", kLabelSize);
  text.outlined = true;
  nicknameText = text;

  GetValues();
  Object().SetName(Object().Name() + std::to_string(view->Number()));
  playerCreate = view->IsMine();
  net::Rooms().SetOwnProperty("Focus", true);
}

void CarNetworkSync::GetValues() {
  correctPlayerPos = Object().Position();
  correctPlayerRot = Object().Rotation();
  if (carController) mirror.Take(*carController, wheelColliders);
}

void CarNetworkSync::FixedUpdate() {
  net::NetworkView* view = View();
  if (!carController || !view) return;
  isMine = view->IsMine();
  carController->externalController = !(isMine && playerCreate);
  carController->canControl = isMine && playerCreate;
  if (isMine) {
    if (nicknameText && !nicknameText->GetText().empty()) nicknameText->SetText("");
    return;
  }
  if (!heard) return;  // it keeps the pose it was made with
  const RemotePose next = SmoothToward({Object().Position(), Object().Rotation()}, correctPlayerPos, correctPlayerRot,
                                       currentVelocity, static_cast<float>(Time::Now() - updateTime), Time::FixedDelta());
  Object().SetPose(next.position, next.rotation);
  if (rigid) rigid->SetVelocity(currentVelocity);
  mirror.Apply(*carController, wheelColliders);

  const net::Player* owner = view->Owner();
  if (nicknameText && owner && nicknameText->GetText() != owner->nickname) nicknameText->SetText(owner->nickname);
  if (const Camera* camera = Camera::Main(); camera && nicknameText) {
    GameObject& label = nicknameText->Object();
    label.LookAt(camera->Object().Position());
    label.Rotate({0, 180, 0});
  }
}

void CarNetworkSync::OnStreamState(net::Stream& stream) {
  if (!carController) return;
  if (stream.IsWriting()) {
    CarStreamState now = mirror;
    now.Take(*carController, wheelColliders);
    Vec3 position = Object().Position(), velocity = rigid ? rigid->Velocity() : kZero;
    Quat rotation = Object().Rotation();
    now.Pass(stream);
    stream(position, rotation, velocity);
    return;
  }
  if (!mirror.Pass(stream) || !stream(correctPlayerPos, correctPlayerRot, currentVelocity)) return;
  heard = true;
  updateTime = Time::Now();
  if (std::exchange(waitForSync, false))
    if (net::NetworkView* view = View()) view->TransferOwnership(net::Rooms().LocalActor());
}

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

void CarNetworkSync::OnApplicationQuit() {
  if (playerCreate) DestroyNow(Object());
}

}  // namespace carbox
