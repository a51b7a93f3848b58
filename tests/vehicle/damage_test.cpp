/*
 * Crashes the player car into a wall, or hands its damage component made-up collisions, and checks
 * dents, glass, lost parts, engine health and repair. The fixture lets the car settle and then
 * copies the vertex positions of its meshes; the dent measures compare the current meshes with
 * that copy, so it has to be taken before the first hit. Damage adds up from hit to hit until a
 * test calls Repair. Glass and detachable parts are counted over the whole scene, since they may
 * no longer hang under the car.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/utility/layer_enum.h"
#include "modes/levels/game_controller.h"
#include "support/garage_test.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/shatter_part.h"
#include "vehicle/damage/vehicle_engine.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

// The z of the wall's near face: the box is 1 deep and centred at kWallZ + 0.5, so it reaches from
// 0 to 1.
constexpr float kWallZ = 0;

/// The starter car in a yard with a concrete wall across it, in a game scene (damage needs a game canvas).
class CrashTest : public GarageTest {
 protected:
  CrashTest() {
    GameObject::Create("GameCanvas").Add<GameCanvas>();
    GameObject::Create("Wall").Add<BoxCollider>(Vec3(12, 3, 1), Vec3(0, 1.5f, kWallZ + 0.5f));
    car = BuildPlayerCar({0, 0, -30});
    RunFor(1.5f);
    // Inactive meshes are recorded too, so one that is switched on later has a baseline as well.
    for (MeshRenderer* mesh : car->Object().GetAllInChildren<MeshRenderer>(Inactive::Include))
      intact.push_back({mesh, mesh->SharedMesh()->Data().positions});
  }

  /// Puts the car, mended or not, a little way back from the wall, and sends it in at `kmh`.
  void HitTheWall(float kmh) {
    GameObject& root = car->Object();
    auto& body = *root.Get<Rigidbody>();
    root.SetPose({0, 0.05f, kWallZ - 3.5f}, kIdentity);  // the nose a metre or so from the wall
    // Clears the spin left by an earlier hit, so that each run starts straight at the wall.
    body.SetAngularVelocity(kZero);
    // From km/h to m/s: 80 becomes about 22.2.
    body.SetVelocity({0, 0, kmh / 3.6f});
    // A slow car needs longer to arrive: 5 km/h is about 1.4 m/s, so the metre to the wall alone
    // takes some 0.7 s.
    RunFor(kmh < 10 ? 3.f : 2.f);
  }

  /// The farthest that a vertex of the body has moved.
  float DeepestDent() const {
    float deepest = 0;
    for (const auto& [mesh, positions] : intact) {
      // The reference is empty once the renderer has been destroyed, and such a part counts for
      // nothing here.
      if (!mesh) continue;
      const auto& now = mesh->SharedMesh()->Data().positions;
      // Vertices are paired by index, and only as far as both lists reach.
      for (size_t i = 0; i < std::min(now.size(), positions.size()); ++i)
        deepest = std::max(deepest, Distance(now[i], positions[i]));
    }
    return deepest;
  }
  /// How far all the vertices of the body have moved, together.
  float TotalMove() const {
    // A sum, not a maximum, so that a new dent shows even when it is shallower than the deepest
    // one already there. The tests with made-up touches depend on this.
    float total = 0;
    for (const auto& [mesh, positions] : intact) {
      if (!mesh) continue;
      const auto& now = mesh->SharedMesh()->Data().positions;
      for (size_t i = 0; i < std::min(now.size(), positions.size()); ++i) total += Distance(now[i], positions[i]);
    }
    return total;
  }
  Bounds Body() const {
    Bounds body;
    for (MeshRenderer* mesh : car->Object().GetAllInChildren<MeshRenderer>()) body.Include(mesh->WorldBounds());
    return body;
  }
  // Those that fell off the car are counted too.
  static int CrackedPanes() {
    return static_cast<int>(std::ranges::count_if(GameObject::FindAll<ShatterPart>(), [](const ShatterPart* glass) {
      return glass->stage != ShatterStage::Normal;
    }));
  }
  static int LostParts() {
    return static_cast<int>(std::ranges::count_if(GameObject::FindAll<DetachablePart>(),
                                                  [](const DetachablePart* part) { return part->detached; }));
  }
  VehicleEngine& Engine() const { return *car->Object().Get<CarDamageController>()->engine; }
  CarDamageController& Health() const { return *car->Object().Get<CarDamageController>(); }

  Ref<BaseCar> car;
  // The positions are held by value, so denting a mesh cannot alter its baseline.
  std::vector<std::pair<Ref<MeshRenderer>, std::vector<Vec3>>> intact;
};

TEST_F(CrashTest, AHeadOnHitAt80DentsTheBodyCracksGlassShedsPartsAndHurtsTheEngine) {
  HitTheWall(80);
  EXPECT_GT(DeepestDent(), 0.1f);
  EXPECT_GT(CrackedPanes(), 0);
  EXPECT_GT(LostParts(), 0);
  EXPECT_LT(Engine().healthPer(), 0.9f);
  EXPECT_FALSE(Health().IsDestroy()) << "one hit is not yet the end";
  EXPECT_LT(Health().TotalHealthValue(), 1);
}

// Far off, a dented part is drawn from its own coarser copies, dented alike, and after a repair from the shared ones.
TEST_F(CrashTest, ADentedPartKeepsItsLevelsOfDetailDentedToo) {
  // Keeps the coarsest mesh of each part from before the hit. It serves as the undented shape and,
  // by its pointer, to tell whether the part has since been given a copy of its own.
  std::vector<std::pair<Ref<MeshRenderer>, MeshPtr>> farthest;
  for (MeshRenderer* mesh : car->Object().GetAllInChildren<MeshRenderer>(Inactive::Include))
    if (mesh->LodCount() > 0) farthest.emplace_back(mesh, mesh->LodMesh(mesh->LodCount() - 1));
  ASSERT_FALSE(farthest.empty());
  const auto drawnFrom = [](MeshRenderer& mesh, float distance) { return mesh.Prepare({}, distance).mesh; };
  const auto deepest = [](const Mesh& mesh, const Mesh& intact) {
    float most = 0;
    for (size_t i = 0; i < mesh.Data().positions.size(); ++i)
      most = std::max(most, Distance(mesh.Data().positions[i], intact.Data().positions[i]));
    return most;
  };

  HitTheWall(80);
  int dented = 0;
  float deepestFarOff = 0;
  for (const auto& [mesh, intact] : farthest) {
    if (!mesh) continue;  // it came off
    const MeshPtr& own = mesh->LodMesh(mesh->LodCount() - 1);
    // Still the shared mesh, so this part was not dented and has nothing to compare.
    if (own == intact) continue;
    ++dented;
    EXPECT_EQ(drawnFrom(*mesh, 1000), own.get()) << mesh->Object().Name();
    EXPECT_LT(own->Data().indices.size(), drawnFrom(*mesh, 0)->Data().indices.size()) << mesh->Object().Name();
    // A dent moves vertices but must leave the triangles alone; the distance by index in `deepest`
    // relies on both meshes having the same layout.
    EXPECT_EQ(own->Data().indices, intact->Data().indices);
    deepestFarOff = std::max(deepestFarOff, deepest(*own, *intact));
  }
  EXPECT_GT(dented, 0);
  EXPECT_GT(deepestFarOff, 0.1f);

  car->Object().Get<VehiclePhysicDamage>()->Repair();
  for (const auto& [mesh, intact] : farthest)
    if (mesh) {
      // Compares pointers, so a copy with its vertices moved back would not do: the part must draw
      // the shared mesh again.
      EXPECT_EQ(mesh->LodMesh(mesh->LodCount() - 1), intact) << mesh->Object().Name();
    }
}

TEST_F(CrashTest, ANudgeAtWalkingPaceLeavesNoMark) {
  int touches = 0;
  // Counts contacts, because a car that stopped short of the wall would also show no damage and
  // pass the checks below.
  car->Object().Get<VehiclePhysicDamage>()->collisionEnter.Subscribe(*car, [&] { ++touches; });
  HitTheWall(5);
  ASSERT_GT(touches, 0) << "it reached the wall";
  EXPECT_LT(DeepestDent(), 0.01f);
  EXPECT_EQ(CrackedPanes(), 0);
  EXPECT_EQ(LostParts(), 0);
  EXPECT_GT(Engine().healthPer(), 0.97f);
}

// Touches as the physics would report them, against the car's nose or low down on it.
TEST_F(CrashTest, OnlyAFirmTouchAboveTheSillFromAHarmfulLayerDamagesAndThenNotForATenthOfASecond) {
  VehiclePhysicDamage& damage = *car->Object().Get<VehiclePhysicDamage>();
  // Puts the sill between the two test points, of which the low one lies at 0.1 in the car's own
  // space.
  damage.collisionIgnoreHeight = 0.3f;
  const Bounds body = Body();
  const Vec3 nose{body.Center().x, body.min.y + 0.6f, body.max.z};
  // Lowers the point in the car's space rather than the world's, then converts it back, as
  // contacts are given in world space.
  Vec3 low = car->Object().InverseTransformPoint(nose);
  low.y = 0.1f;
  low = car->Object().TransformPoint(low);
  Collider& post = GameObject::Create("Post").Add<BoxCollider>(Vec3(0.3f));
  GameObject& puddle = GameObject::Create("Puddle");
  puddle.SetLayer(LayerEnum::Water);
  Collider& water = puddle.Add<BoxCollider>(Vec3(0.3f));
  // Reports one collision directly to the damage component, without the physics, and tells whether
  // any vertex moved because of it.
  const auto touch = [&](float speed, const std::vector<std::pair<Vec3, Collider*>>& points) {
    Collision hit{post, nullptr, {0, 0, -speed}, {}};
    for (const auto& [point, collider] : points) hit.contacts.push_back({point, -kForward, {}, *collider});
    const float before = TotalMove();
    damage.OnCollisionEnter(hit);
    return TotalMove() > before;
  };

  struct Case {
    const char* name;
    float speed, factor;
    std::vector<std::pair<Vec3, Collider*>> points;
    bool dents;
  };
  // The first two cases show that the factor counts towards the threshold: 1 × 1 = 1 leaves no
  // dent, while 0.8 × 2 = 1.6 does. The last two show that a harmful contact is found even behind
  // two harmless ones.
  const Case kCases[] = {
      {"1 m/s", 1, 1, {{nose, &post}}, false},
      {"0.8 m/s with twice the damage", 0.8f, 2, {{nose, &post}}, true},
      {"a harmless layer", 20, 1, {{nose, &water}}, false},
      {"below the sill", 20, 1, {{low, &post}}, false},
      {"twice below the sill, then above it", 20, 1, {{low, &post}, {low, &post}, {nose, &post}}, true},
      {"a harmless layer twice, then a post", 20, 1, {{nose, &water}, {nose, &water}, {nose, &post}}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    damage.damageFactor = c.factor;
    // Outlasts the cool-down, so that a dent in one case cannot hide the result of the next.
    RunFor(0.2f);
    EXPECT_EQ(touch(c.speed, c.points), c.dents);
  }
  damage.damageFactor = 1;
  RunFor(0.2f);
  ASSERT_TRUE(touch(20, {{nose, &post}}));
  RunFor(0.04f);
  EXPECT_FALSE(touch(20, {{nose, &post}})) << "within the cool-down";
  // Now 0.12 s after the dent but only 0.08 s after the ignored touch, so this also shows that an
  // ignored touch does not start the cool-down afresh.
  RunFor(0.08f);
  EXPECT_TRUE(touch(20, {{nose, &post}}));
}

TEST_F(CrashTest, ABlowBeyondTheLimitDoesNoMoreThanOneAtIt) {
  VehiclePhysicDamage& damage = *car->Object().Get<VehiclePhysicDamage>();
  std::vector<float> moved;
  for (const float speed : {100.f, 300.f}) {
    const Bounds body = Body();
    damage.ApplyDamage(Vec3(body.Center().x, body.min.y + 0.6f, body.max.z), Vec3(0, 0, -speed));
    // Has to be read before Repair, which puts the vertices back so that the second blow starts
    // from a whole car.
    moved.push_back(TotalMove());
    damage.Repair();
    RunFor(2);
  }
  EXPECT_GT(moved[0], 0);
  EXPECT_NEAR(moved[1], moved[0], moved[0] * 0.02f);
}

TEST_F(CrashTest, AFewHitsMakeTheEngineSmokeAndThenWreckIt) {
  // Zero means that it has not happened yet; hits count from 1.
  int smokedAt = 0, wreckedAt = 0;
  // The car is not repaired between hits. If six do not wreck it, wreckedAt stays 0 and the
  // comparison with smokedAt fails.
  for (int hit = 1; hit <= 6 && !wreckedAt; ++hit) {
    HitTheWall(80);
    if (!smokedAt && Engine().smakeObj->ActiveSelf()) smokedAt = hit;
    if (Health().IsDestroy()) wreckedAt = hit;
  }
  EXPECT_GE(smokedAt, 2);
  EXPECT_GT(wreckedAt, smokedAt) << "it smokes for a while before it gives out";
  EXPECT_LE(wreckedAt, 5);
}

TEST_F(CrashTest, ARepairUndoesEveryDentCrackAndLostPartAndMendsTheEngine) {
  HitTheWall(80);
  HitTheWall(80);
  // Makes sure that there is something to put back, or the checks after the repair would prove
  // little.
  ASSERT_GT(LostParts(), 0);
  car->Object().Get<VehiclePhysicDamage>()->Repair();
  RunFor(0.5f);
  EXPECT_EQ(DeepestDent(), 0);
  EXPECT_EQ(CrackedPanes(), 0);
  EXPECT_EQ(LostParts(), 0);
  EXPECT_EQ(Engine().healthPer(), 1);
  EXPECT_FALSE(Engine().smakeObj->ActiveSelf());
  EXPECT_EQ(Health().TotalHealthValue(), 1);
  for (DetachablePart* part : car->Object().GetAllInChildren<DetachablePart>(Inactive::Include))
    EXPECT_TRUE(part->Object().IsUnder(car->Object())) << part->Object().Name() << " is back on the car";
}

TEST_F(CrashTest, OnlyTheRegisteredPlayerCarCountsItsWreck) {
  GameObject::Create("Level").Add<GameController>();
  const auto data = BlueprintCombineData().Init(FactoryBlueprint());
  GameObject& other = *ItemCombineFactory::Instance()->Create(data, false, {8, 0, -30}, kIdentity, false);
  RunFor(1.5f);
  // Empties the engine without a crash; ReflashStage is called after the health is written so that
  // the engine acts on the new value.
  const auto wreck = [](GameObject& car) {
    VehicleEngine& engine = *car.Get<CarDamageController>()->engine;
    engine.currentHealth = 0;
    engine.ReflashStage();
  };
  // The other car goes first, while the player's flag is still clear, so a wreck credited to the
  // wrong car would show.
  wreck(other);
  RunFor(0.5f);
  EXPECT_FALSE(other.Get<PlayerController>()->IsDestroy) << "a car that is not the player's warns nobody";
  EXPECT_FALSE(PlayerController::Instance()->IsDestroy);

  wreck(car->Object());
  RunFor(0.5f);
  EXPECT_TRUE(PlayerController::Instance()->IsDestroy);
  EXPECT_EQ(&PlayerController::Instance()->Object(), &car->Object());
}

}  // namespace
}  // namespace carbox
