#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace carbox {

class LineChunkCreaterBase;

/// In which order a road's chunks follow one another.
enum class LineChunkCreateType { Data = 0, Random = 1, DataLoop = 2 };

/// One end of a chunk: where the next joins, and where a car would start there.
struct LineChunkPointGroup {
  Ref<GameObject> linkPoint, playerStartPoint;
};

/// The root of a chunk template: a stretch of road with a joint at each end.
class LineChunkUnit : public Component {
 public:
  LineChunkPointGroup forwardPointGroup, backwardPointGroup;
  bool isReverse = false;
  int gameID = 0;

  const LineChunkPointGroup& LinePointGroup(bool isForward) const {
    return isForward != isReverse ? backwardPointGroup : forwardPointGroup;
  }
  GameObject* LinkPoint(bool isForward) const { return LinePointGroup(isForward).linkPoint.Get(); }
  const LineChunkPointGroup& FinishPointGroup() const { return LinePointGroup(true); }
  const LineChunkPointGroup& GamePointGroup() const { return LinePointGroup(false); }
  GameObject* PlayerStartPoint() const { return GamePointGroup().playerStartPoint.Get(); }
  /// On the ground plane from the player's car to this chunk's root; -100 without a car.
  float PlayerDistance() const;
  /// From the player's car to the joint at the front; 0 without a car.
  float PlayerRemainDistance() const;

  /// Places the first chunk at the origin.
  void InitZero(bool reverse);
  /// Joins this chunk to `anchor`, so that the two joints meet face to face.
  void Init(GameObject& anchor, bool isForward, bool reverse);
};

/// One entry of a road's list.
struct LineChunkUnitData {
  std::string chunkPath;
  bool isReverse = false;
  float physicDistance = 500;  ///< m it counts for in distances to the finish

  std::string FullPath() const;
  /// Found anew at every call; none when missing.
  Prefab ChunkPrefab() const { return Resources::FindPrefab(FullPath()); }
  LineChunkUnitData CloneSelfData() const { return *this; }
};

/// A road's list of chunks and where it starts and ends.
struct LineChunkLevelInfoData {
  int startChunkID = 0, endChunkID = 3;
  std::vector<LineChunkUnitData> unitList;
  float totalPhysicDistance = -1;  ///< negative until worked out

  int ChunkCount() const { return static_cast<int>(unitList.size()); }
  const LineChunkUnitData* RandomData() const;
  float TotalPhysicDistance();
  void CloneData(const LineChunkLevelInfoData& data);
};

/// A road as authored, with its neighbours.
struct LineChunkLevelData {
  LineChunkLevelInfoData infoData;
  std::shared_ptr<LineChunkLevelData> lastLevelData, nextLevelData;
};

/// Lays chunks end to end and owns them as its children.
class LineChunkCreaterBase : public Component {
 public:
  static LineChunkCreaterBase* Instance();
  std::string resourcesPath = "DemoChunks";
  std::shared_ptr<LineChunkLevelData> levelData;
  std::vector<Ref<LineChunkUnit>> lineChunkList;  ///< from the backmost to the frontmost

  LineChunkUnit* FirstChunkUnit() const { return lineChunkList.empty() ? nullptr : lineChunkList.front().Get(); }
  LineChunkUnit* LastChunkUnit() const { return lineChunkList.empty() ? nullptr : lineChunkList.back().Get(); }
  LineChunkUnit* CopyChunk(const Prefab& chunk);
  LineChunkUnit* CreateChunk(const Prefab& chunk, bool isForward, bool isReverse);
  virtual void DeleteChunk(bool isFirst);
  void CreateAllLevelChunk();

  void Awake() override;
  void OnDestroy() override;
};

/// Streams the road around the player's car and keeps the distance left to the finish.
class LineChunkCreaterGame : public LineChunkCreaterBase {
 public:
  static LineChunkCreaterGame* Instance();
  LineChunkCreateType createType = LineChunkCreateType::Data;
  float createDistance = 500;
  Prefab gameFinishPrefab, airWall;
  Ref<LineChunkUnit> currentChunk;
  float remainDistance = 0;
  float nearDistance = std::numeric_limits<float>::max();
  int wrongWayTime = 0;
  int minChunkCount = 3;
  int lastID = 0, firstID = 0;

  static void SetCurrentChunk(LineChunkUnit* unit);
  int EndChunkID() const;
  LineChunkUnit* StartChunkUnit() const;
  void CreateGameChunk(bool isForward);
  void DeleteGameChunk(bool isFirst);
  void CheckAndCreateFinishPoint(LineChunkUnit& unit);
  void StartCreate();

  void Awake() override;
  void Update() override;

 private:
  void CreateUpdate();
  void RemainDistanceUpdate();
};

/// The authoring side: builds and saves a road's list.
class LineChunkCreaterEditor : public LineChunkCreaterBase {
 public:
  LineChunkLevelInfoData infoData;

  void CreateNewChunk(const Prefab& chunk, bool isForward, bool isReverse);
  void ResetData();
  void CleanCurrent();
  void LoadData();
  void SaveData();
};

/// On the player's car: tells the creator which chunk is under it.
class CurrentLineChunkChecker : public Component {
 public:
  uint32_t layerMask = ~0u;
  Ref<GameObject> lastHitObject;

  void Start() override;
  void Update() override;
};

/// Turns a decoration half a turn when its chunk is laid reversed.
class ObjectRotateByLineChunk : public Component {
 public:
  void Start() override;
};

}  // namespace carbox
