/*
 * Boils each car model down to one cached kit of coarse meshes, from which both traffic cars and
 * parked cars are made. A traffic car shares the kit's meshes and gets separate objects for body,
 * lamps and wheels, so that these can be lit and turned. A parked car copies the geometry into a
 * single mesh instead. Preparing a car simply fills the cache ahead of time.
 */
#include "content/cars/traffic_models.h"

#include <utility>

#include "content/cars/body/fittings.h"
#include "content/cars/car_geometry.h"
#include "content/cars/car_materials.h"
#include "content/cars/parts/wheels.h"
#include "content/cars/piece_meshes.h"
#include "engine/core/resources.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::content {
namespace {

constexpr float kWheelDistance = 110;  // m from which wheels are no longer drawn

/// One model at its coarse detail: paint, the lamps that work, and everything else as vertex colours.
struct TrafficKit {
  explicit TrafficKit(const CarDescription& description);

  // Only a reference, so the description must outlive the cached kit.
  const CarDescription& car;
  Bounds box;
  std::array<Vec3, 2> rightWheels, plates;
  // The plain geometry stays beside the finished meshes because `ParkedCarMesh` copies from it.
  MeshData paint, trim;
  std::array<MeshData, 4> lamps;

  DetailLevels bodyLevels;
  std::array<MeshPtr, 4> lampMeshes;
  std::array<MeshPtr, 2> wheelMeshes;  ///< left and right
};

// The order is shared with `lamps`, `lampMeshes` and the indices 0 to 3 in `BuildTrafficCar`.
// Reverse lamps are not listed and so end up in the trim.
constexpr Surface kWorkingLamps[] = {Surface::HeadLamp, Surface::BrakeLamp, Surface::LeftIndicator,
                                     Surface::RightIndicator};

TrafficKit::TrafficKit(const CarDescription& description) : car(description) {
  const Shell shell(car, Detail::Coarse);
  box = shell.Extent();
  box.min.y = kLowestCollider;
  for (const int axle : {0, 1}) rightWheels[axle] = {shell.WheelX(axle), car.wheels.radius, car.AxleZ(axle)};
  plates = {PlatePosition(shell, 1), PlatePosition(shell, -1)};

  Piece half = shell.Half(PanelId::Body);
  half.Add(ChassisHalf(shell));
  if (car.panels.chromeBumpers)
    for (const float outward : {1.f, -1.f}) half.Add(ChromeBumper(shell, outward));
  Piece whole = BothHalves(half);
  // `exchange` empties each slot it takes, so that `Merged` below gathers only what is left.
  // Paint, accent or working lamps left behind would be in the trim a second time.
  paint = std::exchange(whole[Surface::Paint], {});
  // Accent parts join the paint and so take the car's body colour.
  Append(paint, std::exchange(whole[Surface::Accent], {}));
  for (size_t i = 0; i < lamps.size(); ++i) {
    lamps[i] = std::exchange(whole[kWorkingLamps[i]], {});
    lampMeshes[i] = Mesh::Create(lamps[i]);
  }
  // These surfaces get their look from their own materials, and their finishes are white by
  // default. In the trim only vertex colours count, so they are darkened here.
  for (const Surface dark : {Surface::Grille, Surface::Piano}) whole[dark] = Tinted(whole[dark], Color::Gray(0.06f));
  trim = whole.Merged();
  paint.uvs.clear();
  trim.uvs.clear();
  constexpr float paintError = 0.005f, trimError = 0.0025f;  // shares of the car's length
  paint = Simplified(paint, 0.4f, paintError);
  trim = Simplified(trim, 0.4f, trimError);
  // Paint first, then trim: `BuildTrafficCar` lists its two materials in the same order.
  bodyLevels = DetailLevels({paint, trim});
  const MeshData wheel = PlainWheel(car, 12);
  // `PlainWheel` faces +X, which suits the right side, so the left one is its mirror image.
  wheelMeshes = {Mesh::Create(MirroredX(wheel)), Mesh::Create(wheel)};
}

const TrafficKit& KitOf(std::string_view carId) {
  // The shared pointer is dropped at once, so the reference lasts as long as the cache keeps the
  // kit.
  return *Resources::Cached<TrafficKit>(carId, [&] { return std::make_shared<TrafficKit>(DescriptionOf(carId)); });
}

}  // namespace

TrafficCarModel BuildTrafficCar(GameObject& root, std::string_view carId, Color paint) {
  const TrafficKit& kit = KitOf(carId);
  TrafficCarModel model{.body = &root.AddChild("Body"),
                        .wheelRadius = kit.car.wheels.radius,
                        .boxCenter = kit.box.Center(),
                        .boxSize = kit.box.Size(),
                        .frontPlate = kit.plates[0],
                        .rearPlate = kit.plates[1]};
  kit.bodyLevels.AddTo(*model.body, {MaterialFor(Surface::Paint, paint), MaterialFor(Surface::Gloss, {})});
  const auto lamp = [&](const char* name, size_t i) {
    GameObject& lens = model.body->AddChild(name);
    lens.Add<MeshRenderer>(kit.lampMeshes[i], MaterialFor(kWorkingLamps[i], {})).castShadows = false;
    return &lens;
  };
  model.headLamps = lamp("HeadLamps", 0);
  model.brakeLamps = lamp("BrakeLamps", 1);
  model.leftIndicators = lamp("LeftIndicators", 2);
  model.rightIndicators = lamp("RightIndicators", 3);
  for (size_t i = 0; i < model.wheels.size(); ++i) {
    // i / 2 picks the axle and i % 2 the side. For i = 2 that is the rear axle on the left: a
    // right wheel at x = 0.8 gives -0.8, with the mirrored mesh 0.
    model.wheels[i] = &root.AddChild("Wheel", kit.rightWheels[i / 2] * Vec3(i % 2 == 0 ? -1 : 1, 1, 1));
    auto& renderer = model.wheels[i]->Add<MeshRenderer>(kit.wheelMeshes[i % 2], MaterialFor(Surface::Matte, {}));
    renderer.castShadows = false;
    renderer.maxDistance = kWheelDistance;
  }
  root.AddChild("ContactShadow", Flat(model.boxCenter)).Add<ContactShadow>(Vec2(model.boxSize.x, model.boxSize.z));
  return model;
}

void PrepareTrafficCar(std::string_view carId) {
  KitOf(carId);
  KeepLampsReady();
  // Every traffic car draws with materials like these, which none of them holds while the city loads.
  [[maybe_unused]] static const bool kept = [] {
    // Runs on the first call only, as the initialiser of a static, whichever car is prepared.
    for (const Surface surface : {Surface::Paint, Surface::Gloss, Surface::Matte})
      Graphics::KeepReady(MaterialFor(surface, kWhite));
    return true;
  }();
}

MeshData ParkedCarMesh(std::string_view carId, Color paint, float detail) {
  const TrafficKit& kit = KitOf(carId);
  MeshData car = Tinted(kit.paint, paint);
  Append(car, kit.trim);
  // The constructor took the lamps out of the trim, so they have to be put back here.
  for (const MeshData& lamp : kit.lamps) Append(car, lamp);
  // Paint and trim lost their uvs in the constructor, but the lamps may still have some.
  car.uvs.clear();
  constexpr float error = 0.03f;
  if (detail < 1) {
    car.normals.clear();  // creases would hold on to their vertices
    car = Shaded(Simplified(car, detail, error), 60);
  }
  // Wheels are added after the simplifying, which therefore cannot eat into them. Their own saving
  // is in the sides: a `detail` of 0.5 gives 8, and 1 gives 10.
  const MeshData wheel = PlainWheel(kit.car, detail < 0.6f ? 8 : 10);
  // Holds the two right wheels; `Symmetric` supplies the left ones.
  for (const Vec3& center : kit.rightWheels) Append(car, Symmetric(Moved(wheel, center)));
  return car;
}

}  // namespace carbox::content
