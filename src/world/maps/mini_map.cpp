/*
 * Keeps the minimap on the player's car, switches it between its small and full-screen forms, and
 * grows an endless map out of tiles. The manager finds the map in Awake and binds it to the car in
 * Init, which Update repeats until there is a target. The pane and the panels toggle that map: it
 * goes full-screen before the panel opens, and an icon tap reaches the bubble through
 * MiniMapCanvas and its full panel. The tiles work apart from this: a joint near the PlayerPoint
 * anchor links to or lays a neighbour, and a tile destroys itself once no joint of its own is
 * near.
 */
#include "world/maps/mini_map.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mini_map.h"
#include "engine/ui/rect_transform.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/panels/game_panel.h"
#include "vehicle/player/player_controller.h"
#include "world/proximity/player_point.h"
#include "world/traffic/walk_path.h"

namespace carbox {
namespace {

Ref<MiniMapManager> lastManager;
constexpr float kPopSeconds = 0.3f;

}  // namespace

// A canvas of 1920 by 1080 gives a square of 1920 with a y offset of 420, half of what the square
// exceeds the height by.
FullScreenMap FullScreenMapFor(Vec2 canvasSize) {
  return {{canvasSize.x, canvasSize.x}, {0, (canvasSize.x - canvasSize.y) / 2, 0}};
}

// ---- MiniMapManager

MiniMapManager* MiniMapManager::Instance() { return lastManager.Get(); }

void MiniMapManager::Awake() {
  lastManager = this;
  miniMap = Object().GetInChildren<ui::MiniMap>(Inactive::Include);
}

// Returns with the target unset while the map or the car is missing, which is what makes Update
// try again on the next frame.
void MiniMapManager::Init() {
  ui::MiniMap* map = miniMap.Get();
  PlayerController* car = PlayerController::Instance();
  if (!map || !car) return;
  map->target = car->Object();
  if (MiniMapCanvas* canvas = MiniMapCanvas::Instance(); canvas && canvas->rect) {
    const FullScreenMap full = FullScreenMapFor(canvas->rect->Size());
    map->fullScreenMapSize = full.size;
    map->fullScreenMapPosition = full.position;
  }
  map->iconSizeMultiplier = iconSize;
}

void MiniMapManager::ShowMiniMap(bool isShow) {
  MiniMapCanvas* canvas = MiniMapCanvas::Instance();
  if (!canvas) return;
  // Disabling just the canvas component hides the drawing and leaves the object active; the whole
  // object is switched off only when it has no canvas of its own.
  if (ui::Canvas* own = canvas->canvas()) {
    own->SetEnabled(isShow);
  } else {
    canvas->Object().SetActive(isShow);
  }
}

void MiniMapManager::Update() {
  ui::MiniMap* map = miniMap.Get();
  if (!map) return;
  if (!map->target) {
    Init();
    return;
  }
  // Written each frame because the map can change form at any time; an iconSize of 2 becomes 4 in
  // full screen.
  map->iconSizeMultiplier = map->IsFullScreen() ? iconSize * 2 : iconSize;
}

// ---- MiniMapCanvas

ui::Canvas* MiniMapCanvas::canvas() {
  if (!_canvas) _canvas = Object().Get<ui::Canvas>();  // its own, when it is a canvas of its own
  return _canvas.Get();
}

void MiniMapCanvas::Awake() {
  SingletonBehaviour::Awake();
  rect = ui::RectOf(Object());
  if (fullPanel) fullPanel->Object().SetActive(false);
}

// ---- MiniMapPane

void MiniMapPane::Start() {
  if (MiniMapManager* manager = MiniMapManager::Instance()) miniMap = manager->miniMap;
}

void MiniMapPane::Update() {
  const bool small = miniMap && !miniMap->IsFullScreen();
  // Without a map `small` is false, so the button stays hidden. The comparison limits SetActive to
  // frames in which the state changes.
  if (toggleSizeButton && toggleSizeButton->Object().ActiveSelf() != small) toggleSizeButton->Object().SetActive(small);
}

void MiniMapPane::ToggleSizeButton() {
  if (!miniMap || miniMap->IsFullScreen()) return;
  // The map must be full-screen before the panel shows, because the online panel resizes the map's
  // rectangle only in that state.
  miniMap->ToggleSize();
  if (MiniMapCanvas* canvas = MiniMapCanvas::Instance(); canvas && canvas->fullPanel) canvas->fullPanel->Show();
}

// ---- The bubble

bool MiniMapChallengePop::IsShowing() const { return Object().ActiveSelf() && Object().LocalScale().x > 0.01f; }

void MiniMapChallengePop::Show(Vec3 pos) {
  GameObject& bubble = Object();
  bubble.SetActive(true);
  bubble.SetPosition(pos);
  bubble.SetLocalScale(kZero);
  // Stops a Hide that is still running; its completion would otherwise deactivate the bubble that
  // has just been brought back.
  tweener.Pause();
  // The ease first pulls back below zero, so IsShowing turns true only partway through the growth.
  // Unscaled time lets it run while the game is paused.
  tweener = tween::Scale(bubble, kOne, kPopSeconds).SetEase(Ease::InBack).Unscaled();
}

void MiniMapChallengePop::Hide() {
  tweener.Pause();
  // The callback holds a reference that it can test, since the bubble may be gone by the time the
  // tween ends.
  Ref<GameObject> bubble = Object();
  tweener = tween::Scale(Object(), kZero, kPopSeconds).SetEase(Ease::OutBack).Unscaled().OnComplete([bubble] {
    if (bubble) bubble->SetActive(false);
  });
}

// ---- MiniMapFullPanel

void MiniMapFullPanel::Show(float, Action) {
  BasePanel::Show();
  if (challengePop) {
    // A bubble left from the last opening is dropped at once, without its shrinking animation. The
    // tween is stopped first so that it no longer scales a hidden object.
    challengePop->tweener.Pause();
    challengePop->Object().SetActive(false);
  }
}

void MiniMapFullPanel::BackButton() {
  MiniMapManager* manager = MiniMapManager::Instance();
  ui::MiniMap* map = manager ? manager->miniMap.Get() : nullptr;
  // ToggleSize works in both directions, so calling it on a small map would enlarge it instead of
  // closing it.
  if (!map || !map->IsFullScreen()) return;
  map->ToggleSize();
  Hide();
}

void MiniMapFullPanel::CloseAllUI() {
  if (challengePop && challengePop->IsShowing()) challengePop->Hide();
}

void MiniMapFullPanel::Update() {
  // Any new touch dismisses the bubble. If the touch lands on another icon, Show stops the
  // shrinking and opens the bubble there.
  if (challengePop && challengePop->IsShowing() && Input::Touch().pressed) challengePop->Hide();
}

// ---- MiniMapFullPanel_Online

void MiniMapFullPanel_Online::SizeMap() {
  if (!map) return;
  map->fullScreenMapSize = Vec2(kMapSize);
  // The panel opens just after the map has gone full-screen at the size that it had then.
  if (map->IsFullScreen()) ui::RectOf(map->Object()).SetSizeDelta(map->fullScreenMapSize);
}

void MiniMapFullPanel_Online::Show(float, Action) {
  if (changeAnchor && trans) trans->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  MiniMapFullPanel::Show();
  SizeMap();
}

void MiniMapFullPanel_Online::BackButton() {
  if (!map || !map->IsFullScreen()) return;
  // Undoes the anchor change made in Show, taking the holder from the middle back to its corner.
  if (changeAnchor && trans) trans->SetAnchors(Vec2(1), Vec2(1));
  map->ToggleSize();
  Hide();
}

// Applies the size again on each frame, because MiniMapManager::Init writes the canvas-based size
// whenever it binds a new target.
void MiniMapFullPanel_Online::Update() {
  MiniMapFullPanel::Update();
  SizeMap();
}

void MiniMapIconController::OnPointerClick(const ui::PointerEvent&) {
  MiniMapCanvas* canvas = MiniMapCanvas::Instance();
  // A tap in the small map has no bubble to show.
  if (!canvas || !canvas->fullPanel || !canvas->fullPanel->Object().ActiveSelf() || !canvas->fullPanel->challengePop)
    return;
  // Over the icon rather than on it, which is what it tells about.
  const Rect icon = ui::RectOf(Object()).ScreenRect();
  // An icon whose top is at 540 and whose height is 40 puts the bubble at 556.
  canvas->fullPanel->challengePop->Show({icon.Center().x, icon.max.y + icon.Size().y * 0.4f, 0});
}

// ---- MinMapCamera

void MinMapCamera::Start() { camera = Object().Get<Camera>(); }

void MinMapCamera::Update() {
  const PlayerPoint* anchor = PlayerPoint::Instance();
  if (!anchor || !camera) return;
  Object().SetPosition(anchor->Object().Position() + kUp * 100.f);
  // The small form takes up 30% of the screen's width and height. The keys are read further down,
  // so a switch shows on the next frame.
  camera->viewport = isBig ? Rect{{0, 0}, {1, 1}} : Rect{{0.7f, 0}, {1, 0.3f}};
  camera->orthographicSize = isBig ? 500 : 150;
  if (Input::KeyPressed(Key::M)) isBig = !isBig;
  if (Input::KeyPressed(Key::R)) Scenes::Load(Scenes::ActiveName());
}

// ---- The endless tile map

void MapCreater::StartCreate() {
  if (mapPrefabList.empty()) return;
  Instantiate(Random::Global().Pick(mapPrefabList), kZero, kIdentity);
}

MapUnit* MapLinkPoint::selfMap() {
  if (!_selfMap) _selfMap = Object().GetInParent<MapUnit>();
  return _selfMap.Get();
}

// An unlinked joint within linkDistance of the anchor first looks for a free joint of another tile
// at the same spot, and lays a new tile only if it finds none. Both joints record the link, so
// neither grows a second tile there.
void MapLinkPoint::Update() {
  if (linkMap || !PlayerPoint::IsIn(Object(), linkDistance)) return;
  MapCreater* creater = MapCreater::Instance();
  if (!creater || creater->mapPrefabList.empty()) return;
  // Tiles laid round a corner meet at joints that already have a tile beyond them: join those, or tiles would pile
  // up on one another without end.
  constexpr float kSameJoint = 1;  // m
  for (MapLinkPoint* other : GameObject::FindAll<MapLinkPoint>()) {
    if (other == this || other->selfMap() == selfMap() || other->linkMap) continue;
    if (Distance(other->Object().Position(), Object().Position()) > kSameJoint) continue;
    linkMap = other->selfMap();
    other->linkMap = selfMap();
    return;
  }
  Random& random = Random::Global();
  GameObject& tile = Instantiate(random.Pick(creater->mapPrefabList), kZero, kIdentity);
  MapUnit* unit = tile.Get<MapUnit>();
  if (!unit) return;
  std::vector<MapLinkPoint*> joints = tile.GetAllInChildren<MapLinkPoint>();
  if (joints.empty()) return;
  MapLinkPoint& other = *random.Pick(joints);
  // Moves the tile until the chosen joint lies on this one. With this joint at z 50 and the other
  // at z -50, the tile moves 100 along z.
  tile.SetPosition(tile.Position() + Object().Position() - other.Object().Position());
  // Makes the two joints face each other: with yaws of 90 here and 0 there, the turn is 270, which
  // is opposite to 90. Turning about the shared joint keeps it in place.
  const float turn = Object().EulerAngles().y - other.Object().EulerAngles().y + 180;
  tile.RotateAround(other.Object().Position(), kUp, turn);
  linkMap = unit;
  other.linkMap = selfMap();
}

// Appends to both lists without clearing them, so it must run once per tile; a second call would
// double the entries and the traffic.
void MapUnit::SpawnPeople() {
  for (MapLinkPoint* joint : Object().GetAllInChildren<MapLinkPoint>()) linkPoints.emplace_back(joint);
  for (CarWalkPath* path : Object().GetAllInChildren<CarWalkPath>()) carWalkPaths.emplace_back(path);
  for (const auto& path : carWalkPaths) {
    if (!path || !path->Object().ActiveInHierarchy()) continue;
    path->DrawCurved(false);
    path->SpawnPeople();
  }
}

// One near joint is enough to keep the tile. keepDistance has to exceed linkDistance, or a tile
// laid at a joint could be removed as soon as it appears. Without an anchor no joint counts as
// near, so the tile goes.
void MapUnit::Update() {
  for (const auto& joint : linkPoints)
    if (joint && PlayerPoint::IsIn(joint->Object(), keepDistance)) return;
  Destroy(Object());
}

}  // namespace carbox
