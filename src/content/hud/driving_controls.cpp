/*
 * Lays out the touch controls of a driving scene and keeps the speed dials clear of the car and
 * the pedals. DrivingControls assembles the steering, the pedals, the health pane, the dials and
 * the switches under one settings component. Steering and pedals feed shared input axes, while the
 * lamp, camera and gear buttons call their own components. SpeedDialSpot works out the dials'
 * place from the canvas size alone, and SpeedDialPlacement applies it again whenever that size
 * changes.
 */
#include "content/hud/driving_controls.h"

#include "content/damage/damage_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/driving/steering_wheel.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "vehicle/hud/hud_buttons.h"
#include "vehicle/hud/hud_controller.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/input/player_input.h"

namespace carbox::content {
namespace {

using namespace ui;
using namespace DriveAction;
using Lamp = CarLampButton::Lamp;

constexpr float kEdge = theme::kMargin;
constexpr float kSteerSize = 184, kSmallDisc = 84;
constexpr float kPedalRadius = 34;
// Sizes the pedal block and also enters SpeedDialSpot, so a change here moves the dials as well.
constexpr Vec2 kPedalsSize{372, 432};
constexpr float kDialSize = 300, kDialGap = 16;
constexpr float kCarHalfWidth = 0.23f;    ///< of the screen's height; the chase view's frame of a car
constexpr float kHealthPaneBottom = 410;  ///< from the top

/// Two reeds a major third apart; whole numbers of cycles, so that it loops without a click.
AudioClipPtr HornSound() {
  // Half a second holds 205 cycles of 410 Hz and 258 of 516 Hz, and the doubled tones fit whole as
  // well. Another length or pitch must keep these products whole. As tanh stays within 1, the sum
  // of both reeds stays within 0.32.
  return AudioClip::Synthesize(0.5f, [](float time) {
    const auto reed = [time](float hertz) {
      const float phase = 2 * kPi * hertz * time;
      return std::tanh(2.5f * (std::sin(phase) + 0.45f * std::sin(2 * phase)));
    };
    return 0.16f * (reed(410) + reed(516));
  });
}

Node Horn() {
  return Widget<CarHornButton>("HornButton", [](CarHornButton& horn) {
    GameObject& speaker = horn.Object().AddChild("HornSound");
    // Switched off before the source is added, so that playOnEnable cannot sound the horn during
    // setup. Activating the object starts the looping clip, and deactivating it stops the sound.
    speaker.SetActive(false);
    horn.hornSound = speaker.Add<AudioSource>();
    horn.hornSound->clip = HornSound();
    horn.hornSound->loop = horn.hornSound->playOnEnable = true;
    return HudDisc("HornButton", "horn", kSmallDisc).OnClickOrKey({}, Control::Horn);
  });
}

Node LampButton(const std::string& name, const Sprite& icon, Lamp lamp) {
  // Captures by copy, since the name and the icon arrive as references to the caller's temporaries
  // and the builder may run after those are gone.
  return Widget<CarLampButton>(name, [=](CarLampButton& button) {
    button.lamp = lamp;
    return HudDisc(name, icon, kSmallDisc)
        .Part("Icon", Node().Bind(button.icon))
        .OnClick({button, &CarLampButton::SwitchButton});
  });
}

Node CameraButton() {
  return Widget<ChangeCameraButton>("ChangeCameraButton", [](ChangeCameraButton& button) {
    return HudDisc("ChangeCameraButton", "camera", kSmallDisc)
        .OnClickOrKey({button, &ChangeCameraButton::ChangeCamera}, Control::Camera);
  });
}

Node GearButton() {
  return Widget<CarGear>("GearButton", [](CarGear& gear) {
    // Set before the disc is made, because the disc takes the forward sprite as its first icon.
    gear.forwardSprite = "gear_drive";
    gear.backSprite = "gear_reverse";
    return HudDisc("GearButton", gear.forwardSprite, 108)
        .Part("Icon", Node().Bind(gear.image))
        .OnClick({gear, &CarGear::ChangeButton});
  });
}

// The bar behind the icon fills from empty along the pedal's height. It is inset by 6, and its
// corner radius is smaller by the same 6, so its corners run parallel to the pedal's.
Node Throttle() {
  return Widget<GasSilder>("GasButton", [](GasSilder& slider) {
    const Node bar =
        Node().Fill(6).Background(theme::kAccent.WithAlpha(0.6f), kPedalRadius - 6).With<Image>([](Image& image) {
          image.fillMethod = FillMethod::Vertical;
          image.fillAmount = 0;
        });
    return HudDisc("GasButton", "pedal_gas", 160)
        .Height(300)
        .Radius(kPedalRadius)
        .Part("Icon", Node().Size(140))
        .Behind(bar.Bind(slider.barImage))
        .Add({Node("PressPoint").At(Anchor::Center).Bind(slider.pressPoint)})
        .Feeds(kVertical, Control::Throttle)
        .Bind(slider.touchButton)
        .Bind(slider.rect);
  });
}

// Throttle and brake share the vertical axis, and the brake feeds it with -1 so that it pushes the
// opposite way. The handbrake and the boost have axes of their own.
Node Pedals() {
  return Node("Pedals")
      .Size(kPedalsSize.x, kPedalsSize.y)
      .Add({
          Throttle().At(Anchor::BottomRight),
          HudDisc("BrakeButton", "pedal_brake", 184)
              .Height(168)
              .Radius(kPedalRadius)
              .Feeds(kVertical, Control::Brake, -1)
              .At(Anchor::BottomLeft),
          HudDisc("HandbrakeButton", "handbrake", 112)
              .Feeds(kHandbrake, Control::Handbrake)
              .At(Anchor::BottomLeft, {36, 188}),
          HudDisc("BoostButton", "boost", 112)
              .Part("Icon", Node().Tint(theme::kInfo))
              .Feeds(kBoost, Control::Boost)
              .At(Anchor::TopRight, {-24, 0}),
          GearButton().At(Anchor::TopLeft, {38, -2}),
      });
}

// Each control is bound to both the HUD controller and the settings. The wheel starts hidden
// because it shares the buttons' space: in a block 416 wide the buttons cover 0 to 184 and 232 to
// 416, and the centred wheel 28 to 388.
Node Steering(ControlSettingTruck& settings, CarHudController& hud) {
  const Node left = HudDisc("LeftButton", "arrow_left", kSteerSize).Feeds(kHorizontal, Control::Left, -1);
  const Node right = HudDisc("RightButton", "arrow_right", kSteerSize).Feeds(kHorizontal, Control::Right);
  const Node wheel = Picture("art/steering_wheel.svg")
                         .Name("SteeringWheel")
                         .Size(360)
                         .With<SteeringWheel>()
                         .With<Image>([](Image& image) { image.raycastTarget = true; });
  return Node("Steering")
      .Size(2 * kSteerSize + 48, 360)
      .Add({
          left.At(Anchor::BottomLeft).Bind(hud.leftButton).Bind(settings.leftButton),
          right.At(Anchor::BottomRight).Bind(hud.rightButton).Bind(settings.rightButton),
          wheel.At(Anchor::Center).Hidden().Bind(hud.steeringWheel).Bind(settings.steeringWheelController),
      });
}

/// Moves the speed dials whenever the screen's shape changes.
class SpeedDialPlacement : public Component {
 public:
  std::vector<Ref<GameObject>> dials;

  void LateUpdate() override {
    const Vec2 size = RectOf(Object()).Size();
    // Runs every frame but moves the dials only when the size differs from the last one handled.
    if (size == placedFor) return;
    placedFor = size;
    const DialSpot spot = SpeedDialSpot(size);
    for (const Ref<GameObject>& dial : dials) {
      // A dial may have been destroyed since it was bound; the others are still placed.
      if (!dial) continue;
      RectOf(*dial).SetAnchoredPosition(spot.offset);
      dial->SetLocalScale(Vec3(spot.scale, spot.scale, 1));
    }
  }

 private:
  Vec2 placedFor;
};

}  // namespace

// Tries the gap between car and pedals first, less a margin on either side. With an edge of 40, a
// 1920 by 1080 canvas has its pedals at 1508 and the car's side at 1208.4, which leaves 267.6 and
// a scale of 0.89. At 1440 by 1080 only 27.6 is left, under the required 240, so the dial goes
// above the pedals.
DialSpot SpeedDialSpot(Vec2 canvasSize) {
  constexpr float kSmallest = 0.8f;
  const float pedalsLeft = canvasSize.x - kEdge - kPedalsSize.x;
  const float carRight = canvasSize.x / 2 + kCarHalfWidth * canvasSize.y;
  const float beside = pedalsLeft - carRight - 2 * kDialGap;
  if (beside >= kSmallest * kDialSize)
    return {{-(kEdge + kPedalsSize.x + kDialGap), kEdge - 12}, std::min(beside / kDialSize, 1.f)};
  const float bottom = kEdge + kPedalsSize.y + kDialGap;
  // Fits the dial between the pedals and the health pane, but never below 0.8. In the 1440 by 1080
  // example 166 units are free, which would give 0.55, so the scale becomes 0.8.
  const float scale = std::clamp((canvasSize.y - kHealthPaneBottom - kDialGap - bottom) / kDialSize, kSmallest, 1.f);
  return {{-(kEdge + (kPedalsSize.x - scale * kDialSize) / 2), bottom}, scale};
}

Node DrivingControls() {
  return Widget<ControlSettingTruck>("DrivingControls", [](ControlSettingTruck& settings) {
    auto& placement = settings.Object().Add<SpeedDialPlacement>();
    // Only a starting place, for the reference size; the placement component corrects it once it
    // sees the real canvas. Both dials share the spot and the list, so they move together.
    const Vec2 dialPlace = SpeedDialSpot(Canvas::kReferenceSize).offset;
    return Box({
        Steering(settings, settings.Object().Add<CarHudController>()).At(Anchor::BottomLeft, {kEdge, kEdge}),
        Pedals().At(Anchor::BottomRight, {-kEdge, kEdge}),
        HealthPane().At(Anchor::TopRight, {-kEdge, -kEdge - 100}),
        SpeedDial(false).At(Anchor::BottomRight, dialPlace).Bind(placement.dials),
        SpeedDial(true).At(Anchor::BottomRight, dialPlace).Bind(placement.dials),
        Row({LampButton("LeftLampButton", "back", Lamp::Left), LampButton("HazardButton", "hazard", Lamp::Hazard),
             LampButton("RightLampButton", "next", Lamp::Right),
             LampButton("HeadLightButton", "low_beam", Lamp::HeadLights), Horn(), CameraButton()})
            .Gap(14)
            .At(Anchor::TopRight, {-kEdge, -kEdge + 12}),
    });
  });
}

void AddYardCanvas(SceneBuilder& scene, Ref<ui::Text>& caption) {
  GameObject& canvas = scene.Add("GameCanvas");
  ui::AddCanvas(canvas);
  canvas.Add<GameCanvas>();
  DrivingControls().Build(canvas);
  ui::Label().TextShadow().At(ui::Anchor::TopLeft, {48, -44}).Bind(caption).Build(canvas);
}

}  // namespace carbox::content
