/*
 * Turns the JSON of each car into a CarDescription and hands the results out. ReadCarDescription
 * calls one reader for each section; they check what the geometry code relies on and report a bad
 * value through the Json node it came from. The whole index is loaded the first time anyone asks
 * for a car, and kept for the rest of the program. Lookups, the list of models and the list of
 * parts are all served from that one store.
 */
#include "content/cars/car_description.h"

#include <algorithm>

#include "content/cars/car_geometry.h"
#include "engine/core/json.h"

namespace carbox::content {
namespace {

// For optional fields: null leaves the default from the struct in place. Fields read with As
// directly have no such fallback.
void Read(const Json& json, auto& value) {
  if (!json.IsNull()) json.ReadInto(value);
}

// The minimum follows from the use: 3 points for a polygon, 2 for a line, 1 where a single key
// will do.
Outline Points(const Json& json, size_t least) {
  Outline points = json.As<Outline>();
  if (points.size() < least) json.Fail("needs at least " + std::to_string(least) + " points");
  return points;
}

// Unlike ReadFinish it does not skip null, so the field has to be there. The comparison is exact,
// capitals included.
void ReadChoice(const Json& json, std::string& value, std::initializer_list<std::string_view> choices) {
  value = json.As<std::string>();
  if (std::find(choices.begin(), choices.end(), value) == choices.end()) json.Fail("cannot be \"" + value + "\"");
}

void ReadFinish(const Json& json, std::string& name) {
  if (json.IsNull()) return;
  name = json.As<std::string>();
  try {
    // Called only for the exception it throws on an unknown name; the finish itself is dropped
    // here. Failing through the node ties the message to the field.
    FinishNamed(name);
  } catch (const std::invalid_argument& error) {
    json.Fail(error.what());
  }
}

VolumeEnd ReadEnd(const Json& json) {
  VolumeEnd end{
      .z = json["z"].As<float>(), .inset = Points(json["inset"], 2), .shoulder = json["shoulder"].As<float>()};
  Read(json["bow"], end.bow);
  Read(json["corner"], end.corner);
  return end;
}

std::vector<Swell> ReadSwells(const Json& json) {
  std::vector<Swell> swells;
  for (const Json& swell : json.Items()) swells.push_back({Points(swell["along"], 2), Points(swell["across"], 2)});
  return swells;
}

// The section needs three keys because Volume::Raise uses up the last one to steer the shoulder
// and starts the rounding at the one before, which leaves at least one face of wall below.
VolumeDescription ReadVolume(const Json& json) {
  VolumeDescription volume{.front = ReadEnd(json["front"]),
                           .rear = ReadEnd(json["rear"]),
                           .halfWidth = Points(json["halfWidth"], 1),
                           .top = Points(json["top"], 1),
                           .edge = Points(json["edge"], 1),
                           .section = Points(json["section"], 3),
                           .flankSwells = ReadSwells(json["flankSwells"]),
                           .topSwells = ReadSwells(json["topSwells"])};
  Read(json["bottom"], volume.bottom);
  Read(json["crown"], volume.crown);
  Read(json["shoulder"], volume.shoulder);
  // Volume::PlanAt divides by the distance between the ends, so they may neither coincide nor
  // swap.
  if (volume.front.z <= volume.rear.z) json["front"].Fail("must lie ahead of the rear");
  // The keys are shares of the height: 0 puts the first on the foot, and 1 puts the last at the
  // brim. Both numbers are exact in floating point, so comparing them directly is fine.
  if (volume.section.front().x != 0 || volume.section.back().x != 1)
    json["section"].Fail("must run from height 0 to 1");
  return volume;
}

Feature ReadFeature(const Json& json, bool isDetail) {
  Feature feature;
  // A detail is drawn from the direction of the feature it sits on, so it reads no view and its
  // own stays empty.
  if (!isDetail) ReadChoice(json["view"], feature.view, {"front", "rear", "side", "top", "frontCorner", "rearCorner"});
  ReadFinish(json["finish"], feature.finish);
  ReadFinish(json["bezel"], feature.bezel);
  // One shape is read, and the first match wins: a circle hides a line, and a line hides an
  // outline. A pod is a circle made longer, so giving one makes the circle compulsory.
  if (json.Has("circle") || json.Has("pod"))
    feature.circle = json["circle"].As<Vec3>();
  else if (json.Has("line"))
    feature.line = Points(json["line"], 2);
  else
    feature.outline = Points(json["outline"], 3);
  Read(json["round"], feature.round);
  Read(json["width"], feature.width);
  Read(json["count"], feature.count);
  Read(json["step"], feature.step);
  Read(json["depth"], feature.depth);
  Read(json["bezelWidth"], feature.bezelWidth);
  Read(json["pod"], feature.pod);
  // Details go through the same reader and may hold details of their own.
  for (const Json& detail : json["details"].Items()) feature.details.push_back(ReadFeature(detail, true));
  return feature;
}

WheelsDescription ReadWheels(const Json& json) {
  // Filled by position: the three floats must stay the first members of the struct in this order,
  // or values would change places without an error.
  WheelsDescription wheels{json["wheelbase"].As<float>(), json["radius"].As<float>(), json["width"].As<float>()};
  Read(json["archGap"], wheels.archGap);
  Read(json["archLip"], wheels.archLip);
  ReadFinish(json["archFinish"], wheels.archFinish);
  Read(json["flare"], wheels.flare);
  return wheels;
}

GlazingDescription ReadGlazing(const Json& json) {
  GlazingDescription glazing{Points(json["sideWindows"], 1)};
  Read(json["round"], glazing.round);
  ReadFinish(json["frame"], glazing.frame);
  ReadFinish(json["roof"], glazing.roof);
  Read(json["rearWindow"], glazing.rearWindow);
  Read(json["rearWindowWidth"], glazing.rearWindowWidth);
  return glazing;
}

PanelsDescription ReadPanels(const Json& json) {
  constexpr float cornerRadius = 0.09f;
  // Corners are rounded here, once, so the stored outlines hold more points than the file and
  // users of them see the final shape.
  const auto outline = [](const Json& points) { return RoundCorners(Points(points, 3), cornerRadius, 2); };
  PanelsDescription panels{.frontBumper = json["frontBumper"].As<Vec2>(),
                           .rearBumper = json["rearBumper"].As<Vec2>(),
                           .sill = json["sill"].As<float>(),
                           .bonnet = outline(json["bonnet"]),
                           .boot = outline(json["boot"])};
  for (const Json& door : json["doors"].Items()) panels.doors.push_back(outline(door));
  // The geometry knows a front door and a rear door, so neither 0 nor 3 outlines can be built.
  if (panels.doors.empty() || panels.doors.size() > 2) json["doors"].Fail("needs one or two doors");
  Read(json["bootSill"], panels.bootSill);
  Read(json["tailgate"], panels.tailgate);
  Read(json["chromeBumpers"], panels.chromeBumpers);
  ReadFinish(json["cladding"], panels.cladding);
  return panels;
}

CabinFittings ReadInterior(const Json& json) {
  CabinFittings interior{json["seat"].As<Vec3>()};
  Read(json["recline"], interior.recline);
  Read(json["rearSeats"], interior.rearSeats);
  Read(json["upholstery"], interior.upholstery);
  return interior;
}

// PartsOf passes over a factory variant it cannot find, so a misspelt one would quietly leave the
// plainest part on the car. Category and variant have to match in the same entry; a kit for the
// other kind of car fails too, as it is not in the list.
void CheckFactoryParts(const Json& json, const CarDescription& car) {
  const std::vector<CarPartInfo> parts = PartsOf(car);
  for (const auto& factoryPart : car.factoryParts) {
    const auto& [category, variant] = factoryPart;
    const auto matches = [&](const CarPartInfo& part) {
      return part.category == factoryPart.first && part.variant == factoryPart.second;
    };
    if (std::none_of(parts.begin(), parts.end(), matches)) json[category].Fail("is not a part that fits this car");
  }
}

const std::vector<CarDescription>& Descriptions() {
  // Built on the first call, in the order of the index. If one file fails, the exception leaves
  // the static unset, and the next call starts over.
  static const std::vector<CarDescription> descriptions = [] {
    std::vector<CarDescription> all;
    for (const std::string& id : Json::LoadAsset("cars/index.json").As<std::vector<std::string>>())
      all.push_back(ReadCarDescription(id, Json::LoadAsset("cars/" + id + ".json")));
    return all;
  }();
  return descriptions;
}

}  // namespace

CarDescription ReadCarDescription(std::string id, const Json& json) {
  CarDescription car;
  car.id = std::move(id);
  car.title = json["title"].As<std::string>();
  ReadChoice(json["type"], car.type, {"YunDong", "SUV", "HaoHua", "JingDian", "ChaoPao"});
  car.color = json["color"].As<Color>();
  Read(json["tireThickness"], car.tireThickness);
  car.wheels = ReadWheels(json["wheels"]);
  car.body = ReadVolume(json["body"]);
  car.cabin = ReadVolume(json["cabin"]);
  car.glazing = ReadGlazing(json["glazing"]);
  car.panels = ReadPanels(json["panels"]);
  for (const Json& feature : json["features"].Items()) car.features.push_back(ReadFeature(feature, false));
  car.interior = ReadInterior(json["interior"]);
  car.plateHeights = json["plateHeights"].As<Vec2>();
  car.spoiler = json["spoiler"].As<Vec2>();
  Read(json["factoryParts"], car.factoryParts);
  // Comes last because the parts that fit depend on the type, and the check needs factoryParts
  // filled in.
  CheckFactoryParts(json["factoryParts"], car);
  return car;
}

// The reference points into the static store, so callers may keep it.
const CarDescription& DescriptionOf(std::string_view carId) {
  for (const CarDescription& car : Descriptions())
    if (car.id == carId) return car;
  throw DataError("cars/index.json: there is no car \"" + std::string(carId) + "\"");
}

const std::vector<CarModelInfo>& CarModels() {
  // Copies just the CarModelInfo base out of each description, in the same order, so an index into
  // this list is also one into the index file.
  static const std::vector<CarModelInfo> models(Descriptions().begin(), Descriptions().end());
  return models;
}

std::vector<CarPartInfo> CarParts(std::string_view carId) { return PartsOf(DescriptionOf(carId)); }

}  // namespace carbox::content
