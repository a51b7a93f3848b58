/*
 * Builds every listed car and its parts in an empty world and measures the result: triangle
 * counts, positions, colliders, texture layout and the objects that other systems look up.
 * ForEachCar gives each check a fresh root and destroys it afterwards, so one car's objects never
 * meet the next one's. The helpers at the top read mesh data straight from the renderers. The last
 * test needs no world objects: it damages a sound description and checks the error message.
 */
#include "content/cars/car_models.h"

#include <map>
#include <set>

#include "content/cars/car_description.h"
#include "content/cars/traffic_models.h"
#include "engine/core/json.h"
#include "engine/geometry/outline.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace carbox::content {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The object itself must have a renderer with a mesh, as neither pointer is checked here.
const MeshData& MeshOf(const GameObject& object) { return object.Get<MeshRenderer>()->SharedMesh()->Data(); }

size_t TrianglesUnder(GameObject& root) {
  size_t count = 0;
  for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
    count += renderer->SharedMesh()->Data().TriangleCount();
  return count;
}

/// The share of the painted texels that more than one triangle lies on.
float AtlasOverlap(const std::vector<GameObject*>& paintable) {
  // Texture coordinates from 0 to 1 are spread over this many texels a side, so a coordinate of
  // 0.25 lies at texel 128.
  constexpr int size = 512;
  std::map<std::pair<int, int>, int> layers;
  for (const GameObject* object : paintable) {
    const MeshData& mesh = MeshOf(*object);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      Outline corners;
      for (size_t k = 0; k < 3; ++k) corners.push_back(mesh.uvs[mesh.indices[i + k]] * float{size});
      const Vec2 low = glm::min(corners[0], glm::min(corners[1], corners[2])),
                 high = glm::max(corners[0], glm::max(corners[1], corners[2]));
      // A triangle that leaves the atlas counts as complete overlap, which fails the caller's
      // limit whatever the other triangles do.
      if (low.x < 0 || low.y < 0 || high.x > size || high.y > size) return 1;
      // Goes through the triangle's bounding box but counts a texel only if its centre is inside:
      // texel (3, 4) is tested at (3.5, 4.5). Counting the whole box would make neighbours along a
      // shared edge look like overlap.
      for (int y = static_cast<int>(low.y); y <= high.y; ++y)
        for (int x = static_cast<int>(low.x); x <= high.x; ++x)
          if (Encloses(corners, Vec2(x, y) + 0.5f)) ++layers[{x, y}];
    }
  }
  // The map holds only texels that some triangle covers, so the share is of the painted area and
  // not of the whole atlas. With nothing painted it is 0/0, a NaN, and the caller's less-than
  // check fails.
  const auto shared = std::count_if(layers.begin(), layers.end(), [](const auto& texel) { return texel.second > 1; });
  return static_cast<float>(shared) / static_cast<float>(layers.size());
}

class CarModelsTest : public WorldTest {
 protected:
  // A failed ASSERT inside the check leaves only that check, so the root is still destroyed and
  // the remaining cars are still examined.
  void ForEachCar(auto check) {
    for (const CarModelInfo& info : CarModels()) {
      SCOPED_TRACE(info.id);
      GameObject& root = GameObject::Create(info.id);
      check(info.id, root);
      DestroyNow(root);
    }
  }
};

TEST_F(CarModelsTest, BodiesHaveWhatARigNeeds) {
  ForEachCar([](const std::string& id, GameObject& root) {
    const CarBodyModel car = BuildShowCar(root, id);
    EXPECT_THAT(TrianglesUnder(root), AllOf(Ge(9000u), Le(14000u)));
    std::set<int> slots;
    for (const CarSlot& slot : car.slots) slots.insert(slot.slotId);
    EXPECT_THAT(slots, testing::IsSupersetOf({0, 1, 2, 5, 6, 7, 10, 11, 12, 15, 16, 17, 101, 108}));
    // A set drops repeated ids, so equal sizes mean that no two slots share one. Slots beyond the
    // required ones are allowed.
    EXPECT_EQ(slots.size(), car.slots.size());
    // Wheels 0 and 1 mirror each other across x = 0, with wheel 1 on the positive side. Together
    // with the z check below, this puts the car's origin midway between the axles.
    EXPECT_THAT(car.wheels[0]->Position() * Vec3(-1, 1, 1), IsNear(car.wheels[1]->Position(), 1e-4f));
    EXPECT_GT(car.wheels[1]->Position().x, 0.5f);
    EXPECT_NEAR(car.wheels[0]->Position().z, -car.wheels[2]->Position().z, 1e-4f);

    ASSERT_EQ(car.lamps.size(), 5u);
    for (const CarLamp& lamp : car.lamps) EXPECT_EQ(lamp.bulbs.size(), 2u) << lamp.lens->Name();
    // Each pane's mesh has to be centred on its own pivot.
    for (const GameObject* pane : car.glass) EXPECT_THAT(MeshOf(*pane).ComputeBounds().Center(), IsNear(kZero, 1e-4f));
    EXPECT_GE(car.glass.size(), 6u);
    EXPECT_FALSE(car.exhausts.empty());
    EXPECT_LT(AtlasOverlap(car.paintable), 0.015f);
  });
}

TEST_F(CarModelsTest, PiecesStandWhereTheRigAndTheDamageLookForThem) {
  ForEachCar([](const std::string& id, GameObject& root) {
    const CarBodyModel car = BuildShowCar(root, id);
    for (const CarSlot& slot : car.slots) {
      EXPECT_EQ(slot.object->Rotation(), kIdentity) << slot.slotId;
      EXPECT_EQ(slot.object->WorldScale(), kOne) << slot.slotId;
      // No slot may hang under another, or moving or removing one would take the other along.
      for (const CarSlot& other : car.slots)
        EXPECT_TRUE(&other == &slot || !other.object->IsUnder(*slot.object)) << other.slotId << " in " << slot.slotId;
    }
    for (const GameObject* axle : car.axles)
      for (const GameObject* wheel : axle->Children())
        EXPECT_TRUE(std::ranges::count(car.wheels, wheel)) << wheel->Name() << " among the wheels";

    const auto* box = car.boxCollider->Get<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->Enabled());
    // The centre is converted to world space but the size is used as it stands, which fits only a
    // box that is neither turned nor scaled.
    const Bounds enclosing = Bounds::Around(car.boxCollider->TransformPoint(box->Center()), box->Size());
    float nose = -kInfinity;
    for (const MeshCollider* collider : root.GetAllInChildren<MeshCollider>()) {
      const Bounds bounds = collider->WorldBounds();
      nose = std::max(nose, bounds.max.z);
      // A hull's bounds include the physics engine's 2 cm margin.
      const Vec3 beyond = glm::max(enclosing.min - bounds.min, bounds.max - enclosing.max);
      // Each component is how far the collider reaches past the box on that axis, negative when it
      // stays inside. The limit leaves 1 cm beyond the margin: 0.025 passes and 0.04 fails.
      EXPECT_LT(std::max({beyond.x, beyond.y, beyond.z}), 0.03f)
          << collider->Object().Name() << " sticks out of the box";
    }
    // The nose is the foremost point of any mesh collider. With it at z = 2.1, the engine's pivot
    // has to lie between 1.5 and 1.7.
    EXPECT_NEAR(car.engine->Position().z, nose - 0.5f, 0.1f) << "the engine's pivot";

    EXPECT_FALSE(car.panels.empty());
    for (const CarPanel& panel : car.panels) {
      SCOPED_TRACE(panel.group->Name());
      EXPECT_EQ(panel.model->Parent(), panel.group);
      EXPECT_EQ(panel.hinge->Parent(), panel.group);
      EXPECT_TRUE(panel.model->Get<MeshCollider>() || panel.model->Get<BoxCollider>());
      EXPECT_EQ(panel.hinge->LocalRotation(), kIdentity);
    }

    std::vector<float> edges;
    for (const GameObject* object : car.paintable) {
      const MeshData& mesh = MeshOf(*object);
      for (size_t i = 0; i < mesh.indices.size(); i += 3)
        for (size_t k = 0; k < 3; ++k)
          edges.push_back(Distance(mesh.positions[mesh.indices[i + k]], mesh.positions[mesh.indices[i + (k + 1) % 3]]));
    }
    std::ranges::sort(edges);
    // Nine tenths of the edges must be at most 0.2 long: of 1000 sorted edges, the one at index
    // 900 is tested. A few long ones on flat areas are tolerated.
    EXPECT_LE(edges[edges.size() * 9 / 10], 0.2f) << "too coarse for dents to show";

    bool trimmed = false;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
      trimmed = trimmed || std::ranges::count(renderer->SharedMaterials(), CarColorMaterial(id));
    EXPECT_TRUE(trimmed) << "nothing shows the car's own colour";

    const CarCockpit& cockpit = car.cockpit;
    for (const GameObject* point :
         {cockpit.driverSeat, cockpit.copilotSeat, cockpit.eyePoint, cockpit.steeringWheel, cockpit.gearPoint,
          cockpit.leftFoot, cockpit.rightFoot, cockpit.rpmNeedle, cockpit.speedNeedle, cockpit.leftIndicator,
          cockpit.rightIndicator, cockpit.headLight})
      EXPECT_TRUE(point);
    // These points have to be children of the steering wheel so that they turn with it.
    for (const GameObject* hand : {cockpit.leftHand, cockpit.rightHand, cockpit.hornPoint})
      EXPECT_EQ(hand->Parent(), cockpit.steeringWheel);
    EXPECT_LT(cockpit.driverSeat->Position().x, 0) << "the driver sits on the left";
  });
}

TEST_F(CarModelsTest, MarkersStandClearOfEveryCollider) {
  ForEachCar([](const std::string& id, GameObject& root) {
    const CarBodyModel car = BuildShowCar(root, id);
    EXPECT_EQ(car.markers.size(), 11u);
    for (const MeshCollider* collider : root.GetAllInChildren<MeshCollider>()) {
      EXPECT_GT(collider->WorldBounds().min.y, 0.1f) << "it would catch on a kerb";
      for (const CarMarker& marker : car.markers)
        for (const Vec3& point : {marker.partPoint->Position(), marker.cameraPoint->Position()})
          EXPECT_GT(Distance(collider->ClosestPoint(point), point), 0.01f) << "area " << static_cast<int>(marker.area);
    }
  });
}

TEST_F(CarModelsTest, EveryPartBuildsAndOpensAwayFromTheCar) {
  ForEachCar([](const std::string& id, GameObject& root) {
    std::map<std::string, int> choices;
    for (const CarPartInfo& info : CarParts(id)) {
      SCOPED_TRACE(info.category + "/" + info.variant);
      // The first variant listed in a category must have grade 0 and no later one may, so the
      // order of CarParts matters. A second "Door" brings the count to 2 and therefore needs
      // another grade.
      EXPECT_EQ(info.grade == 0, ++choices[info.category] == 1);
      GameObject& slot = root.AddChild("Slot");
      const CarPartModel part = BuildCarPart(slot, id, info.category, info.variant);
      // Works both ways: a variant marked empty may have no triangles, and one without triangles
      // must be marked empty.
      EXPECT_EQ(TrianglesUnder(slot) == 0, info.empty);
      for (MeshRenderer* renderer : slot.GetAllInChildren<MeshRenderer>())
        EXPECT_TRUE(std::ranges::all_of(renderer->SharedMesh()->Data().positions, IsFinite));
      for (const CarPanel& panel : part.panels) {
        if (!panel.opens) continue;
        // Taken in world space before the panel moves to the hinge, so that both positions can be
        // compared.
        const Vec3 closed = panel.model->Position();
        panel.model->SetParent(panel.hinge);
        panel.hinge->SetLocalPosition(panel.openPosition);
        panel.hinge->SetLocalEulerAngles(panel.openEulerAngles);
        const Vec3 open = panel.model->Position();
        // A panel has to rise or move away from the centre line by more than 0.1. Absolute values
        // serve both sides: a door going from x = -0.8 to -1.2 gives 0.4.
        EXPECT_GT(std::max(open.y - closed.y, std::abs(open.x) - std::abs(closed.x)), 0.1f);
      }
    }
    EXPECT_EQ(choices.size(), 11u);
    for (const auto& [category, count] : choices)
      EXPECT_GE(count, category == "WheelHub" || category == "Door" ? 6 : 3) << category;
  });
}

TEST_F(CarModelsTest, ThicknessTradesRimForSidewallAndKeepsTheRadius) {
  // Returns the smallest and largest distance of any vertex from the axle, as x and y. Multiplying
  // by (0, 1, 1) drops the part along the axle, and the first blend shape is added in proportion
  // to the weight.
  const auto radii = [](std::string_view category, std::string_view variant, float weight) {
    const Mesh& mesh = *BuildCarPart(GameObject::Create("Slot"), "breeze", category, variant)
                            .wheelModel->Get<MeshRenderer>()
                            ->SharedMesh();
    Vec2 range(kInfinity, 0);
    for (size_t i = 0; i < mesh.Data().positions.size(); ++i) {
      const float radius = Length((mesh.Data().positions[i] + mesh.blendShapes[0].offsets[i] * weight) * Vec3(0, 1, 1));
      range = {std::min(range.x, radius), std::max(range.y, radius)};
    }
    return range;
  };
  const Vec2 low = radii("Tire", "Street", 0), tall = radii("Tire", "Street", 1);
  // At full weight the tyre keeps its outer radius while its inner edge moves in by over 5 cm. The
  // hub at the same weight must still reach that inner edge, or a gap would show between them.
  EXPECT_NEAR(tall.y, low.y, 1e-3f);
  EXPECT_LT(tall.x, low.x - 0.05f);
  EXPECT_GE(radii("WheelHub", "Star", 1).y, tall.x);
}

TEST_F(CarModelsTest, TrafficModelsAreCheapAndLit) {
  ForEachCar([](const std::string& id, GameObject& root) {
    const TrafficCarModel car = BuildTrafficCar(root, id, kWhite);
    EXPECT_LE(TrianglesUnder(root), 1500u);
    EXPECT_LE(ParkedCarMesh(id, kWhite, 0.3f).TriangleCount(), 600u);
    for (const GameObject* lens : {car.headLamps, car.brakeLamps, car.leftIndicators, car.rightIndicators})
      EXPECT_GT(MeshOf(*lens).TriangleCount(), 0u) << lens->Name();
  });
}

TEST_F(CarModelsTest, ABrokenDescriptionNamesFileAndField) {
  const std::string sound = Files::ReadAsset("cars/breeze.json");
  const struct {
    std::string_view text, broken, field;
  } cases[] = {{"\"YunDong\"", "\"Tractor\"", "type"},
               {"\"darkRed\"", "\"velvet\"", "finish"},
               {"\"Lip\"", "\"BullBar\"", "Tail"},
               {"\"wheelbase\"", "\"wheelBase\"", "wheelbase"}};
  for (const auto& [text, broken, field] : cases) {
    // Each text has to occur in the sound file, as replace throws when find comes back without a
    // position. The wheelbase case renames the key, so there the field is missing rather than
    // wrong.
    const Json json = Json::Parse(std::string(sound).replace(sound.find(text), text.size(), broken), "cars/mine.json");
    EXPECT_THAT(
        [&] { ReadCarDescription("mine", json); },
        testing::ThrowsMessage<DataError>(AllOf(testing::HasSubstr("cars/mine.json"), testing::HasSubstr(field))));
  }
}

}  // namespace
}  // namespace carbox::content
