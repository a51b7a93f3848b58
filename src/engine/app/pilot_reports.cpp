/*
 * Reads the running game and turns what it finds into JSON or into a point to press. The texts and
 * controls are asked for anew at each call, so answers follow the present frame. Places go out in
 * pixels from the top left, except for PlaceToTap, which stays in the engine's own coordinates
 * because its result goes straight to the input devices.
 */
#include "engine/app/pilot_reports.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/app/pilot_command.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/store/save_file.h"
#include "engine/ui/inspect.h"

namespace carbox {
namespace {

/// [x, y, width, height], from the top left.
Json RectJson(const Rect& rect) {
  // The top left corner has the largest y in the engine's terms. On a screen 720 high, a rectangle
  // from y 600 to 700 is reported at y 20 with a height of 100.
  const Vec2 corner = FlipY({rect.min.x, rect.max.y});
  return Json::From(
      std::array{std::lround(corner.x), std::lround(corner.y), std::lround(rect.Width()), std::lround(rect.Height())});
}

Json PoseJson(const GameObject& object) {
  const Vec3 position = object.Position();
  return Json::Object()
      .Set("position", std::array{position.x, position.y, position.z})
      .Set("yaw", object.EulerAngles().y);
}

Json CarJson(const VehicleController* car) {
  if (!car) return {};
  return PoseJson(car->Object())
      .Set("kmh", car->Speed())
      .Set("gear", car->DisplayGear())
      .Set("rpm", car->EngineRpm())
      .Set("engineHealth", car->engineHealth)
      .Set("drifting", car->driftingNow);
}

/// Whether a class is called `className`, or ends in what follows the "*" of `*Suffix`.
bool IsNamed(const std::type_info& type, std::string_view className) {
  // A mangled name spells each of its parts as its length and its letters; a namespace's class ends in "E". A
  // template's name ends in its arguments, so a suffix never matches one.
  const std::string_view mangled = type.name();
  // For "*Controller", the name N6carbox17VehicleControllerE loses its last letter and then ends
  // in the suffix. A lone "*" matches nothing.
  if (className.starts_with('*')) {
    const std::string_view suffix = className.substr(1);
    const std::string_view name = mangled.ends_with('E') ? mangled.substr(0, mangled.size() - 1) : mangled;
    return !suffix.empty() && name.ends_with(suffix);
  }
  // The length in front makes the match exact: "VehicleController" looks for
  // "17VehicleControllerE", while "Controller" looks for "10ControllerE" and does not find it
  // there.
  return mangled.ends_with(fmt::format("{}{}E", className.size(), className));
}

// Climbs the base classes through the type information of the Itanium C++ ABI, which has one kind
// of record for a single plain base and another for several or virtual bases. A class without
// bases is neither, which ends the recursion.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
  if (IsNamed(type, className)) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
    return IsOrDerivesFrom(*single->__base_type, className);
  if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
    for (const auto& base : std::span(several->__base_info, several->__base_count))
      if (IsOrDerivesFrom(*base.__base_type, className)) return true;
  return false;
}

}  // namespace

// Its own inverse, so the same call converts in both directions.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

Json ReportTexts() {
  Json texts = Json::Array();
  for (const ui::VisibleText& each : ui::VisibleTexts())
    texts.Append(Json::Object().Set("text", each.text).Set("rect", RectJson(each.rect)));
  return texts;
}

Json ReportButtons() {
  Json buttons = Json::Array();
  for (const ui::Pressable& each : ui::Pressables())
    if (!each.covered)
      buttons.Append(Json::Object().Set("name", each.name).Set("text", each.text).Set("rect", RectJson(each.rect)));
  return buttons;
}

// Writes its fields straight into the answer, unlike the other reports. Without a player's car,
// "car" is an empty Json value.
void ReportState(Json& answer) {
  answer.Set("scene", Scenes::ActiveName())
      .Set("timeScale", Time::Scale())
      .Set("car", CarJson(ActiveVehicle::Player()));
}

// Goes by component, not by object, so an object with two matching components is listed twice. A
// component that matches several names is listed once.
Json ReportObjects(std::string_view classNames) {
  const std::vector<std::string> names = Split(classNames, ',');
  Json objects = Json::Array();
  for (const Component* component : GameObject::FindAll<Component>())
    if (std::ranges::any_of(names, [&](const auto& name) { return IsOrDerivesFrom(typeid(*component), name); }))
      objects.Append(PoseJson(component->Object()).Set("name", component->Object().Name()));
  return objects;
}

// The stored value keeps its own type in the JSON; a missing key gives an empty value.
Json ReportPref(std::string_view key) {
  const SaveFile::Value* value = Shared<SaveFile>().prefs.Find(key);
  return value ? std::visit([](const auto& stored) { return Json::From(stored); }, *value) : Json();
}

// Case counts, and the part must lie within a single text.
bool IsTextVisible(std::string_view part) {
  const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const auto& each) { return each.text.find(part) != part.npos; });
}

// With controls "Play again" and "Play", the label "Play" takes the second, because the pass for
// whole texts comes first. The first uncovered match wins. If all matches of a pass are covered it
// throws at once, so a covered "Play" does not lead to a tap on "Play again".
Vec2 PlaceToTap(std::string_view label) {
  const std::vector<ui::Pressable> controls = ui::Pressables();
  const bool byName = label.starts_with('@');
  // A control whose whole text is the label wins over one that only contains it.
  for (const bool whole : {true, false}) {
    bool found = false;
    for (const ui::Pressable& control : controls) {
      const bool matches = byName  ? control.name == label.substr(1)
                           : whole ? std::count(control.texts.begin(), control.texts.end(), label) > 0
                                   : control.text.find(label) != label.npos;
      if (!matches) continue;
      if (!control.covered) return control.point;
      found = true;
    }
    if (found) throw CommandError(fmt::format("\"{}\" is covered", label));
  }
  throw CommandError(fmt::format("there is no control \"{}\"", label));
}

}  // namespace carbox
