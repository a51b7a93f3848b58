#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "vehicle/parts/part_types.h"

/// The car generator: turns a description in assets/cars/ into objects with meshes and colliders, and says which object
/// is what. It adds none of the game's components; whoever rigs a car does that with the returned handles, at once,
/// since they are plain pointers. Meshes are made once a car and shared by every copy.
namespace carbox {
class GameObject;
class Material;
}  // namespace carbox

namespace carbox::content {

/// What the catalogue needs to know of a model.
struct CarModelInfo {
  std::string id;            ///< the file's name in assets/cars/
  std::string title;         ///< its make and name
  std::string type;          ///< "YunDong", "SUV", "HaoHua", "JingDian" or "ChaoPao"
  Color color;               ///< the paint that suits it
  float tireThickness = 50;  ///< its factory weight of blend shape 0: 0 is a low sidewall, 100 a tall one
};

/// A part that fits a car. Every car has its own, wheels too, since they are made to its size.
struct CarPartInfo {
  std::string category;  ///< "WheelHub", "Tire", "Caliper", "Hood", "Tail", "BumperFront", "BumperRear", ...
  std::string variant;   ///< unique in its category; for "Door" the opening style: "Normal", "Sideslip", ...
  std::string title;
  int grade = 0;       ///< 0 for the factory part, then 1 to 3 the fancier it is
  bool empty = false;  ///< "none": there is nothing to build
};

/// Every model, in the order of assets/cars/index.json.
const std::vector<CarModelInfo>& CarModels();
/// The parts of a model, by category; the first of each is the factory part.
std::vector<CarPartInfo> CarParts(std::string_view carId);

/// The slots of the parts besides the wheels. They all lie at the car's origin.
struct CarPartSlot {
  std::string_view category;
  int slotId;
};
inline constexpr std::array<CarPartSlot, 8> kCarPartSlots{{{"Hood", 101},
                                                           {"Tail", 102},
                                                           {"BumperFront", 103},
                                                           {"BumperRear", 104},
                                                           {"BumperSide", 105},
                                                           {"Door", 106},
                                                           {"Rack", 107},
                                                           {"RoofLight", 108}}};

/// A place on a car, as the showroom's part markers know them.
using CarArea = FocusPartType;

/// A door, bonnet, boot lid, bumper or skirt: a piece that can come off.
struct CarPanel {
  CarArea area = CarArea::Body;
  GameObject* group = nullptr;  ///< at the panel's centre, so a left door has a negative x
  GameObject* model = nullptr;  ///< the group's child that has the collider; all meshes are on it or below it
  GameObject* hinge = nullptr;  ///< the group's other child: empty, unrotated, where the panel swings
  Vec3 hingeAxis{0, 1, 0};      ///< a positive angle about it swings the panel away from the car
  bool opens = false;           ///< a tap opens it, by bringing the hinge to this local pose:
  Vec3 openPosition{0};
  Vec3 openEulerAngles{0};
};

enum class CarLampKind { Head, Brake, Reverse, IndicatorLeft, IndicatorRight };

/// The lenses of one kind of lamp. They have a material to themselves, whose emission lights them.
struct CarLamp {
  CarLampKind kind = CarLampKind::Head;
  GameObject* lens = nullptr;
  std::vector<GameObject*> bulbs;  ///< empty objects at the centre of each lamp, facing the way it shines
};

/// What a body and a part have in common.
struct CarPieces {
  std::vector<GameObject*> paintable;  ///< renderers whose material 0 is paint, with UVs in the car's one atlas
  std::vector<GameObject*> glass;      ///< one renderer a pane, pivoted at its centre
  std::vector<CarPanel> panels;
};

struct CarPartModel : CarPieces {
  /// Of a hub, tyre or caliper: the child with the renderer and blend shape 0, its outer face toward +X.
  GameObject* wheelModel = nullptr;
};

struct CarSlot {
  int slotId = 0;
  GameObject* object = nullptr;
};

struct CarMarker {
  CarArea area = CarArea::Body;
  GameObject* partPoint = nullptr;    ///< just outside the colliders
  GameObject* cameraPoint = nullptr;  ///< looks at the part
  bool flank = false;                 ///< the part is on both sides, and so is its marker
};

/// The driver sits on the left. A seat is at the hip joint of whoever sits in it, facing forward; a figure of 1.7 m
/// fits when it leans back by `seatRecline`.
struct CarCockpit {
  GameObject *driverSeat = nullptr, *copilotSeat = nullptr;
  float seatRecline = 0;                ///< degrees
  GameObject* eyePoint = nullptr;       ///< for the first-person camera
  GameObject* steeringWheel = nullptr;  ///< unrotated in a tilted parent; a negative turn about its Z steers right
  GameObject *leftHand = nullptr, *rightHand = nullptr, *hornPoint = nullptr;  ///< children of the steering wheel
  GameObject *gearPoint = nullptr, *leftFoot = nullptr, *rightFoot = nullptr;
  GameObject* rpmNeedle = nullptr;    ///< its dial is drawn for -30° about Z a 1000 rpm
  GameObject* speedNeedle = nullptr;  ///< its dial is drawn for `speedNeedleScale`
  float speedNeedleScale = -0.75f;    ///< degrees about Z a km/h
  GameObject *leftIndicator = nullptr, *rightIndicator = nullptr, *headLight = nullptr;  ///< tell-tales, inactive
};

struct CarBodyModel : CarPieces {
  std::vector<CarSlot> slots;           ///< the twelve of the wheels and the eight of `kCarPartSlots`
  std::array<GameObject*, 2> axles{};   ///< front and rear, under one group that holds nothing but wheels
  std::array<GameObject*, 4> wheels{};  ///< front left, front right, rear left, rear right; each holds its three slots
  float wheelRadius = 0;                ///< at rest a wheel's centre is this high
  Vec3 size{0};                         ///< width, height and length
  GameObject* engine = nullptr;         ///< its mesh is pivoted 0.5 m behind the nose
  GameObject* boxCollider = nullptr;    ///< has the one box that encloses the body, disabled
  std::vector<GameObject*> exhausts;    ///< at the tail pipes, facing backward
  GameObject* rearPlate = nullptr;
  GameObject* contactShadow = nullptr;  ///< has the `ContactShadow`
  std::vector<CarLamp> lamps;
  std::vector<CarMarker> markers;  ///< for the eleven areas that can be changed
  CarCockpit cockpit;
};

/// Builds a body under `root`, which stands for the point on the ground between the axles. A body lacks its parts.
CarBodyModel BuildCarBody(GameObject& root, std::string_view carId);
/// Builds one of `CarParts` under `root`, which stands for its slot.
CarPartModel BuildCarPart(GameObject& root, std::string_view carId, std::string_view category,
                          std::string_view variant);
/// A whole car without a rig, for pictures and scenery; its handles include its parts'. `choice` 0 fits the factory
/// parts, 1 the next of each category, and so on.
CarBodyModel BuildShowCar(GameObject& root, std::string_view carId, size_t choice = 0);
/// The material of the trim that shows a model's own colour whatever it is painted: mirror caps, seats, dashboard.
std::shared_ptr<Material> CarColorMaterial(std::string_view carId);

}  // namespace carbox::content
