/*
 * Builds the HUD's picture of the car out of separately coloured pieces, with a repair button
 * below. Each piece carries a CarHealthPartUnit that says which part it stands for, and the
 * surrounding CarHealthPane is the component they belong to. The button is bound to the pane's
 * videoButton, so the pane can respond to it.
 */
#include "content/damage/damage_rig.h"
#include "content/services/service_widgets.h"
#include "engine/ui/ui.h"
#include "services/video/game_video_button.h"
#include "vehicle/damage/car_health_pane.h"

namespace carbox::content {
namespace {

using namespace ui;

Node Area(CarPartType type, const Node& shape) {
  // Each piece starts out pure green, and its unit is told nothing but the part type.
  return shape.Tint({0, 1, 0}).With<CarHealthPartUnit>([type](CarHealthPartUnit& unit) { unit.partType = type; });
}

Node Silhouette() {
  const auto piece = [](CarPartType type, const std::string& name) {
    // Each picture fills the whole 100 by 160 area, so the drawings have to share that frame to
    // line up; none has a position of its own.
    return Area(type, Picture("art/health_" + name + ".svg").Fill());
  };
  const auto wheel = [](CarPartType type, Vec2 place) {
    // Places are offsets from the centre. A wheel at x 34 with a width of 9 spans 29.5 to 38.5,
    // well inside the half-width of 50.
    return Area(type, Node("Wheel").Size(9, 26).Background(kWhite, 4).At(Anchor::Center, place));
  };
  return Node("Silhouette")
      .Size(100, 160)
      .PassThrough()
      .Add({
          piece(CarPartType::Body, "body"),
          piece(CarPartType::CarFont, "front"),
          piece(CarPartType::Motor, "motor"),
          piece(CarPartType::LeftDoor, "left_door"),
          piece(CarPartType::RightDoor, "right_door"),
          wheel(CarPartType::LFWheel, {-34, 47}),
          wheel(CarPartType::RFWheel, {34, 47}),
          wheel(CarPartType::LRWheel, {-34, -46}),
          wheel(CarPartType::RRWheel, {34, -46}),
      });
}

}  // namespace

Node HealthPane() {
  return Widget<CarHealthPane>("CarHealthPane", [](CarHealthPane& pane) {
    const Node repair = RewardedVideoButton("修复", "RepairButton")
                            .Size(144, 60)
                            .Pad(0)
                            .Gap(8)
                            .FontSize(26)
                            .Part("Icon", Node().Size(32));
    return Panel({Silhouette(), repair.Bind(pane.videoButton)}).Pad(12).Gap(10);
  });
}

}  // namespace carbox::content
