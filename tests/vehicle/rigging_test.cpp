/*
 * Checks that CarCreaterTool rigs a model's wheel places with suspensions copied from a reference
 * car. The fixture builds the reference, and RigWheels adds places to the model and runs the tool,
 * so that a copy's jamForce names the corner it came from. One model and one tool serve the cases
 * in turn, so a case has to clear its places away before the next.
 */
#include "support/world_test.h"
#include "vehicle/damage/rigging/car_creater_tool.h"

namespace carbox::CarDamage {
namespace {

/// A rigged four-wheeler to copy from, front axle first, and a plain model with wheel places to rig.
class RiggingTest : public WorldTest {
 protected:
  RiggingTest() {
    for (int i = 0; i < 4; ++i) {
      GameObject& corner = reference.AddChild(fmt::format("Suspension{}", i));
      corner.Add<rig::Suspension>().jamForce = static_cast<float>(i);  // tells the copies apart
      corner.AddChild("Wheel").Add<rig::Wheel>();
    }
    tool.copyCar = reference;
  }

  /// Gives the model `count` wheel places and rigs them.
  std::vector<rig::Suspension*> RigWheels(int count) {
    auto& helper = model.AddChild("Wheels").Add<CarWheelCreaterHelper>();
    for (int i = 0; i < count; ++i) {
      GameObject& place = helper.Object().AddChild(fmt::format("Place{}", i), {i % 2 ? 0.8f : -0.8f, 0.3f, i * -1.f});
      GameObject& rim = model.AddChild("Rim");
      helper.newCarWheels.push_back({place, rim, rim.AddChild("Tire")});
    }
    tool.CreateWheel();
    return model.GetAllInChildren<rig::Suspension>();
  }

  GameObject& reference = GameObject::Create("Reference");
  GameObject& model = GameObject::Create("Model");
  CarCreaterTool& tool = model.Add<CarCreaterTool>();
};

TEST_F(RiggingTest, ExtraWheelsCopyTheRearAxleAndEachAxlePairsItsTwoWheels) {
  struct Case {
    int wheels;
    std::vector<int> likeReference, opposite;  ///< -1 for none
  };
  // From index 4 on, the copies alternate between the reference's 2 and 3, so with six wheels 4 is
  // like 2 and 5 is like 3. With five wheels, index 4 has no neighbour at 5 and therefore no
  // opposite.
  const Case kCases[] = {{4, {0, 1, 2, 3}, {1, 0, 3, 2}},
                         {5, {0, 1, 2, 3, 2}, {1, 0, 3, 2, -1}},
                         {6, {0, 1, 2, 3, 2, 3}, {1, 0, 3, 2, 5, 4}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.wheels);
    const std::vector<rig::Suspension*> made = RigWheels(c.wheels);
    ASSERT_EQ(made.size(), c.likeReference.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i]->jamForce, c.likeReference[i]) << i;
      EXPECT_EQ(made[i]->oppositeWheel.Get(), c.opposite[i] < 0 ? nullptr : made[c.opposite[i]]) << i;
      const rig::Wheel* wheel = made[i]->OwnWheel();
      ASSERT_NE(wheel, nullptr);
      EXPECT_EQ(wheel->Object().Child(0)->Name(), "Rim");
      EXPECT_EQ(wheel->Object().Child(0)->Child(0)->Name(), "Tire");
      EXPECT_EQ(made[i]->Object().LocalPosition(), made[i]->Object().Parent()->Child(i)->LocalPosition());
    }
    EXPECT_EQ(tool.vehicleParent->wheels.size(), made.size());
    // RigWheels collects suspensions from the whole model, so leftovers would count in the next
    // case: four of them would turn five into nine.
    DestroyNow(*model.FindChild("Wheels"));
  }
}

}  // namespace
}  // namespace carbox::CarDamage
