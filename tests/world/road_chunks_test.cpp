/*
 * Checks how a road is laid chunk by chunk, and two pieces of plain arithmetic beside it. The
 * fixture registers one block and an empty finish as prefabs, Road() makes a creater over a list
 * of such blocks, and Ids() reads back which entries lie on the road. Creating and deleting at
 * either end then shows where the list stops, wraps or keeps its least length.
 */
#include "world/environment/road_chunks.h"
#include "engine/core/resources.h"
#include "support/world_test.h"
#include "world/traffic/walk_path.h"

namespace carbox {
namespace {

/// Chunks 100 m long along +Z, with a joint at each end that faces out of the chunk.
class RoadChunksTest : public WorldTest {
 protected:
  RoadChunksTest() {
    Resources::Register("DemoChunks/Block", [](GameObject& root) {
      auto& unit = root.Add<LineChunkUnit>();
      GameObject& back = root.AddChild("Back", kZero, Euler(0, 180, 0));
      GameObject& front = root.AddChild("Front", {0, 0, 100});
      // A chunk laid forward joins by its back, at z = 0, and a reversed one by its front, at z =
      // 100. Both places in each group hold the same joint.
      unit.forwardPointGroup = {back, back};
      unit.backwardPointGroup = {front, front};
    });
    Resources::Register("Test/Finish", [](GameObject&) {});
  }

  LineChunkCreaterGame& Road(LineChunkCreateType order, int entries, int end) {
    auto level = std::make_shared<LineChunkLevelData>();
    level->infoData.endChunkID = end;
    for (int i = 0; i < entries; ++i) level->infoData.unitList.push_back({.chunkPath = "Block"});
    // The fields are set inside the callback because the creater lays its first chunks while it is
    // being added: the tests read them with no frame in between.
    return GameObject::Create("Road").AddWith<LineChunkCreaterGame>([&](LineChunkCreaterGame& creater) {
      creater.levelData = level;
      creater.createType = order;
      creater.gameFinishPrefab = Resources::FindPrefab("Test/Finish");
    });
  }

  static std::vector<int> Ids(const LineChunkCreaterBase& creater) {
    std::vector<int> ids;
    for (const auto& unit : creater.lineChunkList) ids.push_back(unit->gameID);
    return ids;
  }
};

TEST_F(RoadChunksTest, TheDataOrderLaysItsListAndStopsAtItsEnds) {
  LineChunkCreaterGame& road = Road(LineChunkCreateType::Data, 5, 3);
  EXPECT_EQ(Ids(road), (std::vector<int>{0, 1, 2}));
  EXPECT_THAT(road.LastChunkUnit()->Object().Position(), IsNear(Vec3(0, 0, 200), 1e-3f));
  road.CreateGameChunk(false);
  EXPECT_EQ(Ids(road), (std::vector<int>{0, 1, 2})) << "nothing before the first entry";
  // Entries 3 and 4 are left after the first three, so two of these four calls add a chunk and the
  // other two change nothing.
  for (int i = 0; i < 4; ++i) road.CreateGameChunk(true);
  EXPECT_EQ(Ids(road), (std::vector<int>{0, 1, 2, 3, 4})) << "nothing after the last";
  EXPECT_EQ(road.lineChunkList[3]->FinishPointGroup().linkPoint->ChildCount(), 1) << "the finish on entry 3";
  // From five chunks, two deletions succeed and the remaining three are refused.
  for (int i = 0; i < 5; ++i) road.DeleteGameChunk(true);
  EXPECT_EQ(road.lineChunkList.size(), 3u) << "never fewer than three";
}

TEST_F(RoadChunksTest, TheLoopingOrderWrapsAtBothEnds) {
  LineChunkCreaterGame& road = Road(LineChunkCreateType::DataLoop, 2, 3);
  road.CreateGameChunk(false);
  // The ID is not wrapped with the list: it counts on below zero, while the chunk itself comes
  // from one of the two entries.
  EXPECT_EQ(road.FirstChunkUnit()->gameID, -1);
  EXPECT_THAT(road.FirstChunkUnit()->Object().Position(), IsNear(Vec3(0, 0, -100), 1e-3f));
  EXPECT_EQ(road.EndChunkID(), 3) << "beyond the list, since the loop goes on";
}

TEST_F(RoadChunksTest, AReversedChunkJoinsByItsOtherEnd) {
  LineChunkCreaterGame& road = Road(LineChunkCreateType::Data, 1, 0);
  LineChunkUnit* reversed = road.CreateChunk(Resources::FindPrefab("DemoChunks/Block"), true, true);
  ASSERT_TRUE(reversed);
  // The first chunk ends at z = 100. Turned round, the new one has its front there and its origin
  // 100 m further on.
  EXPECT_THAT(reversed->Object().Position(), IsNear(Vec3(0, 0, 200), 1e-3f));
  EXPECT_NEAR(reversed->Object().EulerAngles().y, 180, 0.01f);
}

TEST(RoadChunkData, TheTotalCountsFromStartToEnd) {
  LineChunkLevelInfoData info;
  info.startChunkID = 1;
  info.endChunkID = 2;
  for (const float length : {100.f, 200.f, 300.f, 400.f}) info.unitList.push_back({.physicDistance = length});
  // Both ends count and entries are numbered from 0: 200 + 300 = 500.
  EXPECT_EQ(info.TotalPhysicDistance(), 500);
  LineChunkLevelInfoData copy;
  copy.CloneData(info);
  EXPECT_EQ(copy.unitList.size(), 4u);
  EXPECT_LT(copy.totalPhysicDistance, 0) << "the stored total is not copied";
}

TEST(PathAuthoring, DistanceToASegment) {
  EXPECT_FLOAT_EQ(WalkPath::Distance({0, 0, 0}, {10, 0, 0}, {5, 0, 3}), 3);
  EXPECT_FLOAT_EQ(WalkPath::Distance({0, 0, 0}, {10, 0, 0}, {13, 0, 4}), 5) << "beyond the end";
  // A segment of no length has no direction to project on, so the distance is that to its single
  // point.
  EXPECT_FLOAT_EQ(WalkPath::Distance({2, 0, 0}, {2, 0, 0}, {2, 0, 6}), 6);
}

}  // namespace
}  // namespace carbox
