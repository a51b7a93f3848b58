#include "content/cars/car_kit.h"
#include "content/garage/car_templates.h"
#include "content/levels/level_catalogue.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/physics/puppet.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/car_test_config.h"
#include "modes/testmodes/ragdoll_creater.h"
#include "support/test_track.h"
#include "support/world_test.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/damage/shatter_part.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

/// The real dummy on a seat of a cart that glides without friction.
class DummyTest : public WorldTest {
 protected:
  DummyTest() {
    content::RegisterContent();
    GameObject& cart = GameObject::Create("Cart");
    carrier = &cart.Add<Rigidbody>(1200);
    carrier->useGravity = false;
    GameObject& seat = cart.AddChild("Seat", {0.36f, 0.5f, 0});
    dummy = Instantiate(Resources::FindPrefab("Prefabs/Ragdoll/RagdollCab"), &seat).Get<RagdollController>();
    RunFor(1);  // it drops into its seat, and then sits
  }

  Vec3 Local(std::string_view limb) const {
    return carrier->Object().InverseTransformPoint(dummy->Object().FindDescendant(limb)->Position());
  }
  float Apart(std::string_view a, std::string_view b) const { return Distance(Local(a), Local(b)); }

  Rigidbody* carrier;
  RagdollController* dummy;
};

TEST_F(DummyTest, AFixWhileItBreaksLooseStopsTheFadeAndSeatsItAtOnce) {
  const Vec3 head = Local("Head");
  dummy->Break();
  RunFor(0.6f);
  ASSERT_LT(dummy->puppet->pinWeight, 0.8f);
  dummy->Fix();
  EXPECT_EQ(dummy->puppet->GetMode(), Puppet::Mode::Disabled);
  EXPECT_EQ(dummy->puppet->pinWeight, 1);
  EXPECT_FALSE(dummy->isBreak);
  Step();
  EXPECT_THAT(Local("Head"), IsNear(head, 0.001f));
  RunFor(1);
  EXPECT_EQ(dummy->puppet->pinWeight, 1) << "the break's fade has stopped";
}

class SeatedDummies : public WorldTest, public testing::WithParamInterface<std::string> {};

/// A dummy on every seat of a car, seated as it sits until a crash: each head under the roof, each body in the cabin.
TEST_P(SeatedDummies, SitUnderTheRoofAndWithinTheFlanks) {
  content::RegisterContent();
  const std::string& car = GetParam();
  const content::Volume& cabin = content::CarKit::Of(car).shell.cabin;
  GameObject& body = Instantiate(Resources::FindPrefab(content::CarBodyPath(car)));
  const auto seats = body.GetAllInChildren<RagdollPointUnit>(Inactive::Include);
  ASSERT_GE(seats.size(), 2u);
  for (RagdollPointUnit* seat : seats) {
    seat->CreateRagdoll();
    GameObject& dummy = *seat->ragdoll;
    const GameObject& skull = *dummy.FindDescendant("Head");
    const Vec3 middle = skull.TransformPoint({0, 0, 0.17f}), head = body.InverseTransformPoint(middle);
    const float radius = Distance(middle, skull.TransformPoint({0.12f, 0, 0.17f}));  // as small as the dummy
    const float top = head.y + radius, roof = cabin.TopAt(std::abs(head.x), head.z);
    SCOPED_TRACE(fmt::format("the seat at {}", body.InverseTransformPoint(seat->Object().Position())));
    EXPECT_LT(top, roof - 0.02f) << "the head is through the roof";
    for (const char* limb : {"Spine", "UpperArmL", "UpperArmR", "Head"}) {
      const Vec3 at = body.InverseTransformPoint(dummy.FindDescendant(limb)->Position());
      EXPECT_GT(cabin.TopAt(std::abs(at.x) + 0.06f, at.z), at.y) << limb << " is outside the cabin";
    }
  }
}

std::vector<std::string> CatalogueCars() {
  std::vector<std::string> ids;
  for (const Json& car : Json::LoadAsset("catalogue/cars.json").Items()) ids.push_back(car["id"].As<std::string>());
  return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryCar, SeatedDummies, testing::ValuesIn(CatalogueCars()),
                         [](const auto& info) { return info.param; });

/// A crash level with the player's car in it, run without its HUD, so it starts at once.
class CrashLevelTest : public WorldTest {
 protected:
  void Play(std::string_view level, int dummies) {
    track.emplace(world);
    CarTestConfig::ragdollCount = dummies;
    LevelDataManager::currentLevelData = content::FindLevel(level);
    GameObject::Create("GameController").Add<GameController>();
    RunFor(1);
  }
  RagdollCreater* Creater() const {
    return PlayerController::Instance()->Object().GetInChildren<RagdollCreater>(Inactive::Include);
  }

  std::optional<TestTrack> track;
};

TEST_F(CrashLevelTest, EachSeatUpToTheSettingGetsADummyWhichOnlyAHardHitMakesGoLimp) {
  for (const auto& [asked, seated] : {std::pair{0, 0}, {2, 2}, {6, 4}}) {
    SCOPED_TRACE(asked);
    Play("Crash_01", asked);
    ASSERT_TRUE(PlayerController::Exists());
    RagdollCreater& creater = *Creater();
    EXPECT_EQ(creater.ragdollList.size(), static_cast<size_t>(seated));
    EXPECT_EQ(GameObject::FindAll<RagdollController>().size(), static_cast<size_t>(seated));
    if (seated == 0) continue;
    creater.HitRagdoll(9.9f);
    RunFor(0.3f);
    EXPECT_EQ(creater.ragdollList[0]->pinWeight, 1) << "a light knock";
    creater.HitRagdoll(10);
    RunFor(0.3f);
    EXPECT_LT(creater.ragdollList[0]->pinWeight, 0.9f);
    creater.FixRagdoll();
    EXPECT_EQ(creater.ragdollList[0]->pinWeight, 1);
  }
}

TEST_F(CrashLevelTest, AtTheTestSpeedTheWallCrumplesTheNoseBreaksGlassAndThrowsTheDummiesForward) {
  Play("Crash_01", 2);
  GameObject& body = PlayerController::Instance()->Object();
  const auto limb = [&](std::string_view name) {
    return body.InverseTransformPoint(body.FindDescendant("Ragdolls")->FindDescendant(name)->Position());
  };
  const Vec3 head = limb("Head");
  const float neck = Distance(limb("Head"), limb("Spine")), knee = Distance(limb("ShinL"), limb("ThighL"));
  const auto cracked = [] {
    int count = 0;
    for (const ShatterPart* pane : GameObject::FindAll<ShatterPart>()) count += pane->stage != ShatterStage::Normal;
    return count;
  };
  EXPECT_EQ(cracked(), 0);
  const PlayerController& car = *PlayerController::Instance();
  float fastest = 0;
  for (float t = 0; t < 12 && Time::Scale() == 1; t += kFrame, Step()) fastest = std::max(fastest, car.CarSpeed());
  EXPECT_NEAR(fastest, 64, 3);
  float furthest = 0;
  for (float t = 0; t < 6; t += kFrame, Step()) furthest = std::max(furthest, limb("Head").z - head.z);
  EXPECT_GT(cracked(), 0);
  EXPECT_LT(car.Object().Position().z + 2.5f, 101.f) << "it stopped at the barrier";
  EXPECT_GT(furthest, 0.1f) << "the head is thrown forward";
  EXPECT_LT(furthest, 0.8f);

  RunFor(10);
  EXPECT_NEAR(body.FindDescendant("Ragdolls")->GetInChildren<RagdollController>()->muscleWeight, 0.3f, 0.02f);
  EXPECT_LT(Distance(limb("Head"), head), 0.7f) << "it slumps in its seat";
  EXPECT_NEAR(Distance(limb("Head"), limb("Spine")), neck, 0.03f) << "in one piece";
  EXPECT_NEAR(Distance(limb("ShinL"), limb("ThighL")), knee, 0.03f);
}

/// Whether a point of the car's frame is within the plan of a ring round a volume, the right half from the nose round
/// to the tail, or at most `slack` outside it.
bool InOutline(const Path& ring, Vec3 point, float slack) {
  float nose = -kInfinity, tail = kInfinity, half = 0;
  for (size_t i = 0; i + 1 < ring.size(); ++i) {
    nose = std::max(nose, ring[i].z), tail = std::min(tail, ring[i].z);
    const Vec3 a = ring[i], b = ring[i + 1];
    if ((a.z - point.z) * (b.z - point.z) <= 0 && a.z != b.z)
      half = std::max(half, Lerp(a.x, b.x, (point.z - a.z) / (b.z - a.z)));
  }
  return point.z < nose + slack && point.z > tail - slack && std::abs(point.x) < half + slack;
}

/// Whether a point of the car's frame is inside a volume of its shell, or at most `slack` outside it: under its top,
/// and within the outline of its wall at that height.
bool InVolume(const content::Volume& volume, Vec3 point, float slack) {
  return point.y <= volume.TopAt(std::abs(point.x), point.z) + slack && InOutline(volume.RingAt(point.y), point, slack);
}

/// The outermost point where a ring round a volume crosses the plane at `z`, if it reaches that far.
std::optional<Vec3> Across(const Path& ring, float z) {
  std::optional<Vec3> outermost;
  for (size_t i = 0; i + 1 < ring.size(); ++i)
    if (const Vec3 a = ring[i], b = ring[i + 1]; (a.z - z) * (b.z - z) <= 0 && a.z != b.z)
      if (const Vec3 at = Lerp(a, b, (z - a.z) / (b.z - a.z)); !outermost || at.x > outermost->x) outermost = at;
  return outermost;
}

/// Whether a point of the car's frame is over the floor of its body and between its flanks, at whatever height, or at
/// most `slack` under or beside them.
bool OverTheFloor(const content::Volume& body, Vec3 point, float slack) {
  const auto floor = Across(body.Ring(0), point.z), flank = Across(body.RingAt(point.y), point.z);
  return (!floor || point.y > floor->y - slack) && (!flank || std::abs(point.x) < flank->x + slack);
}

/// In the cabin, or slumped below its windows into the body.
bool InCar(const content::Shell& shell, Vec3 point, float slack) {
  const bool belowWindows = point.y < shell.body.TopAt(std::abs(point.x), point.z);
  return InVolume(belowWindows ? shell.body : shell.cabin, point, slack);
}

struct CrashKind {
  const char* level;
  const char* name;
  bool breakLoose = false;  ///< the dummies break loose as the crash shakes them, as a wild spin may make them
};

class DummiesInEveryCrash : public CrashLevelTest, public testing::WithParamInterface<CrashKind> {};

/// At the fastest test speed, every car's four dummies are thrown about, and stay in the car: a head may lean into the
/// frame of a broken windscreen, but passes through no glass, no roof and no door, and a foot goes through no floor and
/// out under no sill.
TEST_P(DummiesInEveryCrash, KeepTheirHeadsInTheCabinOfEveryCar) {
  CarTestConfig::speedScaler = 2;
  for (const std::string& car : CatalogueCars()) {
    SCOPED_TRACE(car);
    DataManager::SetSelectCarID(car);
    Play(GetParam().level, 4);
    ASSERT_TRUE(PlayerController::Exists());
    const content::Shell& shell = content::CarKit::Of(car).shell;
    GameObject& body = PlayerController::Instance()->Object();
    const std::vector<GameObject*> heads = [&] {
      std::vector<GameObject*> found;
      for (RagdollController* dummy : body.GetAllInChildren<RagdollController>())
        found.push_back(dummy->Object().FindDescendant("Head"));
      return found;
    }();
    std::vector<GameObject*> shins;
    for (RagdollController* dummy : body.GetAllInChildren<RagdollController>())
      for (const char* shin : {"ShinL", "ShinR"}) shins.push_back(dummy->Object().FindDescendant(shin));
    ASSERT_GE(heads.size(), 2u);
    float moved = 0;
    const Vec3 seated = body.InverseTransformPoint(heads[0]->TransformPoint({0, 0, 0.17f}));
    const auto dummies = body.GetAllInChildren<RagdollController>();
    for (float t = 0; t < 20; t += kFrame, Step()) {
      if (GetParam().breakLoose && dummies[0]->pinWeight < 1)
        for (RagdollController* dummy : dummies) dummy->Break();
      for (size_t i = 0; i < heads.size(); ++i) {
        const Vec3 head = body.InverseTransformPoint(heads[i]->TransformPoint({0, 0, 0.17f}));
        if (i == 0) moved = std::max(moved, Distance(head, seated));
        ASSERT_TRUE(InCar(shell, head, 0.04f))
            << "dummy " << i << "'s head is out at " << fmt::format("{}", head) << " after " << t << " s";
      }
      for (size_t i = 0; i < shins.size(); ++i) {
        const Vec3 ankle = body.InverseTransformPoint(shins[i]->TransformPoint({0, 0, 0.44f}));
        ASSERT_TRUE(OverTheFloor(shell.body, ankle, 0.06f))
            << "dummy " << i / 2 << "'s foot is out at " << fmt::format("{}", ankle) << " after " << t << " s";
      }
    }
    EXPECT_GT(moved, 0.1f) << "the dummy was not thrown about";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DummiesInEveryCrash,
                         testing::Values(CrashKind{"Crash_01", "Front"}, CrashKind{"Crash_02", "Oncoming"},
                                         CrashKind{"Crash_03", "Side"}, CrashKind{"Crash_03", "SideBrokenLoose", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashLevelTest, OutsideTheTestLevelsNoDummyIsSeated) {
  Play("Free", 4);
  ASSERT_TRUE(PlayerController::Exists());
  EXPECT_FALSE(Creater()->Object().ActiveSelf());
  EXPECT_TRUE(GameObject::FindAll<RagdollController>().empty());
}

}  // namespace
}  // namespace carbox