#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/resources.h"
#include "engine/ui/pointer.h"
#include "foundation/panels/base_panel.h"
#include "foundation/templates/singleton.h"

namespace carbox {

namespace ui {
class MiniMap;
class Button;
class Canvas;
class RectTransform;
}  // namespace ui

class MiniMapPane;
class MiniMapFullPanel;

/// Points the minimap at the player's car and sizes its full-screen form.
class MiniMapManager : public Component {
 public:
  static MiniMapManager* Instance();
  Ref<ui::MiniMap> miniMap;
  float iconSize = 2;

  void Init();
  /// Shows or hides the whole minimap canvas.
  static void ShowMiniMap(bool isShow);

  void Awake() override;
  void Start() override { Init(); }
  void Update() override;
};

/// The minimap's part of the screen: the small map and the full-screen panel.
class MiniMapCanvas : public SingletonBehaviour<MiniMapCanvas> {
 public:
  Ref<ui::RectTransform> rect;
  Ref<MiniMapPane> mapPane;
  Ref<MiniMapFullPanel> fullPanel;

  ui::Canvas* canvas();
  void Awake() override;

 private:
  Ref<ui::Canvas> _canvas;
};

/// The small map in the HUD, with the button that opens it full-screen.
class MiniMapPane : public Component {
 public:
  Ref<ui::Button> toggleSizeButton;
  Ref<ui::MiniMap> miniMap;

  /// Opens the full-screen map.
  void ToggleSizeButton();
  void Start() override;
  void Update() override;
};

/// A bubble over a tapped icon.
class MiniMapChallengePop : public Component {
 public:
  Tween tweener;

  void Show(Vec3 pos);
  void Hide();
  bool IsShowing() const;
};

/// The full-screen map: a back button, and the bubble.
class MiniMapFullPanel : public BasePanel {
 public:
  Ref<MiniMapChallengePop> challengePop;

  void Show(float delayTime = 0, Action action = {}) override;
  virtual void BackButton();
  void CloseAllUI();
  void Update() override;
};

/// The full-screen map of online free roam: a larger map of its own, and optionally a holder that moves from the
/// corner to the middle of the screen while the map is open.
class MiniMapFullPanel_Online : public MiniMapFullPanel {
 public:
  static constexpr float kMapSize = 3000;  ///< canvas units
  bool changeAnchor = false;
  Ref<ui::MiniMap> map;
  Ref<ui::RectTransform> trans;

  void Show(float delayTime = 0, Action action = {}) override;
  void BackButton() override;
  void Update() override;

 private:
  void SizeMap();
};

/// Lets a map icon show the bubble when tapped.
class MiniMapIconController : public Component, public ui::PressHandler {
 public:
  void OnPointerClick(const ui::PointerEvent&) override;
};

/// A top-down camera as a plain map view: M switches between a corner and the whole screen.
class MinMapCamera : public Component {
 public:
  bool isBig = false;

  void Start() override;
  void Update() override;

 private:
  Ref<class Camera> camera;
};

class CarWalkPath;
class MapUnit;

/// Starts the endless tile map with one random tile at the origin.
class MapCreater : public SingletonBehaviour<MapCreater> {
 public:
  std::vector<Prefab> mapPrefabList;

  void StartCreate();
  void Start() override { StartCreate(); }
};

/// A joint of a tile, where the next tile attaches once the player comes near.
class MapLinkPoint : public Component {
 public:
  Ref<MapUnit> linkMap;
  MapUnit* selfMap();
  float linkDistance = 300;  ///< m

  void Update() override;

 private:
  Ref<MapUnit> _selfMap;
};

/// A tile of the endless map: it fills its roads with traffic, and goes when the player is near none of its joints.
class MapUnit : public Component {
 public:
  Ref<MapLinkPoint> startPoint;
  std::vector<Ref<MapLinkPoint>> linkPoints;
  std::vector<Ref<CarWalkPath>> carWalkPaths;
  float keepDistance = 600;  ///< m

  void SpawnPeople();
  void Start() override { SpawnPeople(); }
  void Update() override;
};

/// The rule of the full-screen form, as arithmetic: a map as wide as the canvas, centred on it.
struct FullScreenMap {
  Vec2 size;
  Vec3 position;
};
FullScreenMap FullScreenMapFor(Vec2 canvasSize);

}  // namespace carbox
