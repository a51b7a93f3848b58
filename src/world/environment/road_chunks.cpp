/*
 * Builds a road from chunks joined end to end and, in the game, lets it grow and shrink around the
 * player's car. The base class lays and removes chunks at either end of lineChunkList; the game
 * class chooses the next entry and tracks the laid span with firstID and lastID; the editor class
 * lays chunks while keeping the entries to be saved. On each update the game class first streams
 * chunks, then works out the distance left from currentChunk, which a line cast under the car
 * supplies through SetCurrentChunk.
 */
#include "world/environment/road_chunks.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

Ref<LineChunkCreaterBase> baseInstance;
Ref<LineChunkCreaterGame> gameInstance;

const GameObject* PlayerCar() {
  const PlayerController* car = PlayerController::Instance();
  return car ? &car->Object() : nullptr;
}

}  // namespace

// ---- LineChunkUnit

float LineChunkUnit::PlayerDistance() const {
  const GameObject* car = PlayerCar();
  // A real distance is never negative, so CreateUpdate can sort this value out with d >= 0.
  if (!car) return -100;
  return Distance(Flat(car->Position()), Flat(Object().Position()));
}

float LineChunkUnit::PlayerRemainDistance() const {
  const GameObject* car = PlayerCar();
  const GameObject* joint = FinishPointGroup().linkPoint.Get();
  return car && joint ? Distance(car->Position(), joint->Position()) : 0;
}

void LineChunkUnit::InitZero(bool reverse) {
  isReverse = reverse;
  Object().SetPose(kZero, Euler(0, reverse ? 180 : 0, 0));
}

void LineChunkUnit::Init(GameObject& anchor, bool isForward, bool reverse) {
  isReverse = reverse;
  // Picks the end that faces the neighbour, the one LinePointGroup(!isForward) gives. Going
  // forward unreversed, true == false fails and the forward group joins, while the backward group
  // becomes the new free end.
  const LineChunkPointGroup& joining = isForward == reverse ? backwardPointGroup : forwardPointGroup;
  GameObject* own = joining.linkPoint.Get();
  if (!own) return;
  GameObject* ownParent = own->Parent();
  GameObject& root = Object();
  GameObject* creater = root.Parent();
  // The hierarchy is turned over for a moment: the joint hangs on the anchor and the root on the
  // joint, so that placing the joint carries the whole chunk along. The root must be put back
  // first, because the joint's old parent may be the root itself, which still hangs below the
  // joint until then.
  own->SetParent(&anchor);
  root.SetParent(own);
  own->SetLocalPosition(kZero);
  own->SetLocalRotation(Euler(0, 180, 0));
  root.SetParent(creater);
  own->SetParent(ownParent);
}

// ---- The list

std::string LineChunkUnitData::FullPath() const {
  const LineChunkCreaterBase* creater = LineChunkCreaterBase::Instance();
  return fmt::format("{}/{}", creater ? creater->resourcesPath : std::string("DemoChunks"), chunkPath);
}

const LineChunkUnitData* LineChunkLevelInfoData::RandomData() const {
  return unitList.empty() ? nullptr : &unitList[Random::Global().Range(0, ChunkCount())];
}

float LineChunkLevelInfoData::TotalPhysicDistance() {
  if (totalPhysicDistance >= 0) return totalPhysicDistance;
  float total = 0;
  // Both ends are included and clipped to the list: IDs 0 to 3 at 500 each give 2000, but only
  // 1000 when the list has two entries.
  for (int i = std::max(0, startChunkID); i <= endChunkID && i < ChunkCount(); ++i) total += unitList[i].physicDistance;
  return totalPhysicDistance = total;
}

void LineChunkLevelInfoData::CloneData(const LineChunkLevelInfoData& data) {
  startChunkID = data.startChunkID;
  endChunkID = data.endChunkID;
  unitList.clear();
  for (const LineChunkUnitData& entry : data.unitList) unitList.push_back(entry.CloneSelfData());
}

// ---- LineChunkCreaterBase

LineChunkCreaterBase* LineChunkCreaterBase::Instance() {
  if (!baseInstance) baseInstance = GameObject::FindFirst<LineChunkCreaterBase>();
  return baseInstance.Get();
}

void LineChunkCreaterBase::Awake() {
  if (!baseInstance) baseInstance = this;
}

void LineChunkCreaterBase::OnDestroy() {
  // A creator that was not the registered one must not clear the reference to the other.
  if (baseInstance.Get() == this) baseInstance = {};
}

LineChunkUnit* LineChunkCreaterBase::CopyChunk(const Prefab& chunk) {
  if (!chunk) return nullptr;
  GameObject& made = Instantiate(chunk, &Object());
  made.SetName(chunk.Name());
  return made.Get<LineChunkUnit>();
}

LineChunkUnit* LineChunkCreaterBase::CreateChunk(const Prefab& chunk, bool isForward, bool isReverse) {
  LineChunkUnit* unit = CopyChunk(chunk);
  if (!unit) return nullptr;
  if (lineChunkList.empty()) {
    unit->InitZero(isReverse);
  } else {
    LineChunkUnit* neighbour = isForward ? LastChunkUnit() : FirstChunkUnit();
    GameObject* anchor = neighbour ? neighbour->LinkPoint(isForward) : nullptr;
    if (anchor) unit->Init(*anchor, isForward, isReverse);
  }
  if (isForward) {
    lineChunkList.emplace_back(unit);
    // Siblings run the other way from the list, with the frontmost chunk as child 0.
    unit->Object().SetSiblingIndex(0);
  } else {
    lineChunkList.insert(lineChunkList.begin(), unit);
    unit->Object().SetSiblingIndex(Object().ChildCount());
  }
  return unit;
}

void LineChunkCreaterBase::DeleteChunk(bool isFirst) {
  if (lineChunkList.empty()) return;
  const Ref<LineChunkUnit> gone = isFirst ? lineChunkList.front() : lineChunkList.back();
  if (isFirst) {
    lineChunkList.erase(lineChunkList.begin());
  } else {
    lineChunkList.pop_back();
  }
  if (gone) Destroy(gone->Object());
}

void LineChunkCreaterBase::CreateAllLevelChunk() {
  if (!levelData) return;
  for (const LineChunkUnitData& entry : levelData->infoData.unitList) {
    if (!CreateChunk(entry.ChunkPrefab(), true, entry.isReverse)) Log::Error("missing road chunk {}", entry.FullPath());
  }
}

// ---- LineChunkCreaterGame

LineChunkCreaterGame* LineChunkCreaterGame::Instance() {
  if (!gameInstance) gameInstance = GameObject::FindFirst<LineChunkCreaterGame>();
  return gameInstance.Get();
}

void LineChunkCreaterGame::SetCurrentChunk(LineChunkUnit* unit) {
  if (LineChunkCreaterGame* creater = Instance()) creater->currentChunk = unit;
}

void LineChunkCreaterGame::Awake() {
  LineChunkCreaterBase::Awake();
  gameInstance = this;
  StartCreate();
}

int LineChunkCreaterGame::EndChunkID() const {
  const int end = levelData ? levelData->infoData.endChunkID : 0;
  if (createType != LineChunkCreateType::Data || !levelData) return end;
  // Data never lays a chunk past the list, so the ID is clipped there: end 3 with three entries
  // becomes 2. The other types number chunks beyond the list, and end 3 stays 3.
  return std::min(end, levelData->infoData.ChunkCount() - 1);
}

LineChunkUnit* LineChunkCreaterGame::StartChunkUnit() const {
  const int start = levelData ? levelData->infoData.startChunkID : 0;
  for (const auto& unit : lineChunkList)
    if (unit && unit->gameID == start) return unit.Get();
  Log::Error("未找到起始点块");
  return nullptr;
}

void LineChunkCreaterGame::CreateGameChunk(bool isForward) {
  if (!levelData || levelData->infoData.unitList.empty()) return;
  LineChunkLevelInfoData& info = levelData->infoData;
  const int index = isForward ? lastID + 1 : firstID - 1;
  const LineChunkUnitData* entry = nullptr;
  switch (createType) {
    case LineChunkCreateType::Data:
      if (index < 0 || index >= info.ChunkCount()) return;
      entry = &info.unitList[index];
      break;
    case LineChunkCreateType::Random: entry = info.RandomData(); break;
    case LineChunkCreateType::DataLoop: {
      const int count = info.ChunkCount();
      // In C++ the remainder keeps the sign of the left side, hence the second step: with 4
      // entries, index -1 gives -1, then 3, and stays 3; index 5 gives 1, then 5, then 1.
      entry = &info.unitList[((index % count) + count) % count];
      break;
    }
  }
  const bool reverse = createType == LineChunkCreateType::Random ? Random::Global().Range(0, 2) != 0 : entry->isReverse;
  LineChunkUnit* unit = CreateChunk(entry->ChunkPrefab(), isForward, reverse);
  if (!unit) {
    // firstID and lastID stay as they were, so the next call asks for the same index again.
    Log::Error("missing road chunk {}", entry->FullPath());
    return;
  }
  // Must come before the finish check, which goes by gameID.
  unit->gameID = index;
  CheckAndCreateFinishPoint(*unit);
  (isForward ? lastID : firstID) = index;
}

void LineChunkCreaterGame::CheckAndCreateFinishPoint(LineChunkUnit& unit) {
  if (!gameFinishPrefab) return;
  const auto place = [](const Prefab& prefab, GameObject* joint) {
    if (!joint) return;
    GameObject& made = Instantiate(prefab, joint);
    made.SetLocalPosition(kZero);
    made.SetRotation(kIdentity);
  };
  if (unit.gameID == EndChunkID()) place(gameFinishPrefab, unit.FinishPointGroup().linkPoint.Get());
  if (unit.gameID == 0 && airWall) place(airWall, unit.GamePointGroup().linkPoint.Get());
}

void LineChunkCreaterGame::StartCreate() {
  const int start = levelData ? levelData->infoData.startChunkID : 0;
  // CreateGameChunk adds one to lastID, so this makes the start chunk the first one laid. A
  // forward step does not write firstID, which is why both are set after it. With start 0 and
  // minChunkCount 3 the span becomes 0 to 2, if the list is long enough.
  lastID = start - 1;
  CreateGameChunk(true);
  lastID = firstID = start;
  for (int i = 1; i < minChunkCount; ++i) CreateGameChunk(true);
}

void LineChunkCreaterGame::DeleteGameChunk(bool isFirst) {
  // At least minChunkCount chunks stay. Below, the ID moves inwards with the deletion, so that the
  // same index is laid again when the car returns.
  if (std::ssize(lineChunkList) <= minChunkCount) return;
  DeleteChunk(isFirst);
  if (isFirst) {
    ++firstID;
  } else {
    --lastID;
  }
}

void LineChunkCreaterGame::CreateUpdate() {
  if (!PlayerCar() || lineChunkList.empty()) return;
  // With createDistance 500, a chunk is added while the car is within 500 of the end one, and the
  // end one is dropped from 1500 on. The wide gap keeps a car near one limit from causing both in
  // turn.
  if (const float d = FirstChunkUnit()->PlayerDistance(); d >= 0) {
    if (d <= createDistance) CreateGameChunk(false);
    if (d >= 3 * createDistance) DeleteGameChunk(true);
  }
  if (lineChunkList.empty()) return;
  if (const float d = LastChunkUnit()->PlayerDistance(); d >= 0) {
    if (d <= createDistance) CreateGameChunk(true);
    if (d >= 3 * createDistance) DeleteGameChunk(false);
  }
}

void LineChunkCreaterGame::RemainDistanceUpdate() {
  if (createType != LineChunkCreateType::Data || !PlayerCar() || !currentChunk || !levelData) return;
  const int end = EndChunkID();
  float d = 0;
  // Past the end chunk nothing is left to drive, so the distance stays 0.
  if (currentChunk->gameID <= end) {
    d = currentChunk->PlayerRemainDistance();
    for (int i = std::max(0, currentChunk->gameID); i < end && i < levelData->infoData.ChunkCount(); ++i)
      d += levelData->infoData.unitList[i].physicDistance;
  }
  remainDistance = d;
  if (d < nearDistance) {
    nearDistance = d;
    wrongWayTime = 0;
  }
  // A rise of up to 5 is ignored. From a nearest 800, reaching 806 counts once and makes 806 the
  // new reference, so the next count needs more than 811.
  if (d > nearDistance + 5) {
    nearDistance = d;
    ++wrongWayTime;
  }
  if (wrongWayTime >= 2) wrongWayTime = 0;
}

void LineChunkCreaterGame::Update() {
  CreateUpdate();
  RemainDistanceUpdate();
}

// ---- LineChunkCreaterEditor

void LineChunkCreaterEditor::CreateNewChunk(const Prefab& chunk, bool isForward, bool isReverse) {
  if (!chunk) return;
  // The entry is added only once the chunk exists. It holds the bare name; FullPath puts
  // resourcesPath in front.
  if (!CreateChunk(chunk, isForward, isReverse)) return;
  infoData.unitList.push_back({.chunkPath = fmt::format("{}", chunk.Name()), .isReverse = isReverse});
}

void LineChunkCreaterEditor::CleanCurrent() {
  for (const auto& unit : lineChunkList)
    if (unit) DestroyNow(unit->Object());
  lineChunkList.clear();
  infoData.unitList.clear();
}

void LineChunkCreaterEditor::ResetData() {
  // Only the laid chunks go; infoData stays and is laid again from its first entry.
  for (const auto& unit : lineChunkList)
    if (unit) DestroyNow(unit->Object());
  lineChunkList.clear();
  for (const LineChunkUnitData& entry : infoData.unitList) CreateChunk(entry.ChunkPrefab(), true, entry.isReverse);
}

void LineChunkCreaterEditor::LoadData() {
  // Must come first, since CreateAllLevelChunk joins its chunks to whatever is already laid. The
  // entries are then copied, so edits reach levelData only through SaveData.
  CleanCurrent();
  if (!levelData) return;
  infoData.CloneData(levelData->infoData);
  CreateAllLevelChunk();
}

void LineChunkCreaterEditor::SaveData() {
  if (!levelData) levelData = std::make_shared<LineChunkLevelData>();
  levelData->infoData.CloneData(infoData);
}

// ---- On the car

void CurrentLineChunkChecker::Start() { layerMask = ~LayerEnum::Bit(LayerEnum::DrivenCar); }

void CurrentLineChunkChecker::Update() {
  const Vec3 at = Object().Position();
  // The line runs from 1 above the object to 3 below it and leaves out the DrivenCar layer, so
  // that the car does not hide the road.
  const auto hit = Physics::Linecast(at + kUp, at - kUp * 3.f, {.layers = layerMask, .triggers = false});
  if (!hit || &hit->Object() == lastHitObject.Get()) return;
  lastHitObject = hit->Object();
  if (LineChunkUnit* unit = hit->Object().GetInParent<LineChunkUnit>()) LineChunkCreaterGame::SetCurrentChunk(unit);
}

void ObjectRotateByLineChunk::Start() {
  // Read once, so Init or InitZero must have set the chunk's direction before this runs.
  const LineChunkUnit* unit = Object().GetInParent<LineChunkUnit>();
  if (unit && unit->isReverse) Object().Rotate({0, 180, 0});
}

}  // namespace carbox
