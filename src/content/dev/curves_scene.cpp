/*
 * Shows two kinds of curve on one development page: a path through four points in the world, and a
 * route between icons in a UI panel. The world part is built directly from scene objects and
 * viewed by an orthographic camera, while Route fills the BezierPathPane when its widget is built.
 * The markers on the points and the traveller go with the GizmoOverlay added to the page.
 */
#include "content/dev/widget_scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui.h"
#include "foundation/curves/bezier_draw_line.h"
#include "foundation/curves/bezier_path_pane.h"
#include "foundation/curves/gizmo_markers.h"
#include "foundation/widgets/screen_adaptation.h"

namespace carbox::content {
namespace {

using namespace ui;

Node Route(BezierPathPane& pane) {
  // This and the final unit are prefabs for the pane to copy; they are not part of the panel
  // below.
  pane.lineUnitClone = Node("Mark").Size(15, 6).Background(kWhite, Shape::kRound).AsPrefab();
  pane.finalUnitClone = Icon("next", 27).AsPrefab();
  pane.pointDis = 26;
  pane.moveSpeed = 120;
  // Start and end are placed by hand, but the middle point is given no position here. The pane
  // needs all four references bound.
  return Panel({Box({Icon("home").At(Anchor::Center, {-240, -120}).Bind(pane.startPoint),
                     Icon("flag").At(Anchor::Center, {240, 60}).Bind(pane.endPoint),
                     Icon("arrow_right", 30).Tint(theme::kMuted).Bind(pane.middlePoint),
                     Icon("car", 72).Tint(theme::kAccent).Bind(pane.player)})
                    .Fill()})
      .Size(640, 440)
      .At(Anchor::BottomLeft);
}

}  // namespace

void AddCurves(SceneBuilder& scene) {
  GameObject& eye = scene.Add("Camera");
  eye.SetPosition({-3, 7, -10});
  // Looks down at about 35 degrees (7 down over 10 forward). With the camera at x -3, the curve,
  // centred near x 0, appears right of the middle, clear of the route panel at the bottom left.
  eye.LookAt({-3, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.clear = CameraClear::Color;
  camera.backgroundColor = Color::Hex(0x27324A);
  eye.Add<UIAdapter>().cameras = {camera};

  GameObject& points = scene.Add("WayPoints");
  points.Add<DrawPointsLine>();
  auto& curve = scene.Add("Curve").Add<BezierDrawLine>();
  for (const Vec3& place : {Vec3(-4, 0, 0), Vec3(-3, 3, 2), Vec3(2, -2, -2), Vec3(4, 2, 2)}) {
    // The points go in one after another, so the order of the places above is the order of the
    // curve's way points.
    curve.wayPoint.push_back(points.AddChild("Point", place));
    curve.wayPoint.back()->Add<DrawPoint>().isDrawLine = true;
  }
  curve.player = scene.Add("Traveller");
  curve.player->Add<MeshRenderer>(Mesh::Quad(), Material::Transparent(theme::kAccent));
  curve.player->Add<DrawCube>();
  // Child 0 is the first way point, so this has to follow the loop that creates them. The sign
  // hangs one unit below it.
  points.Child(0)->AddChild("Sign", -kUp).Add<TextMesh>("起点", 0.6f).outlined = true;

  AddPage(scene, Page("曲线", {}, {Widget<BezierPathPane>("Route", Route)}).Add({Box().With<GizmoOverlay>()}));
}

}  // namespace carbox::content
