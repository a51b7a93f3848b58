/*
 * Builds the hall around the car on show: walls, windows with a view, ceiling, furniture, two more
 * cars, floor and light. AddWalls, AddCeiling and AddFurniture append small meshes to one Hall,
 * and InBay turns what stands at the wall into its place. AddShowroomScenery then makes renderers
 * of the collected meshes. It first copies the shell and the view upside down as their images
 * under the floor, which has to happen before those meshes are moved into renderers of their own.
 */
#include "content/showroom/showroom_scenery.h"

#include "content/cars/traffic_models.h"
#include "content/showroom/floor_reflection.h"
#include "content/showroom/showroom_pictures.h"
#include "content/showroom/showroom_props.h"
#include "engine/core/scenes.h"
#include "engine/geometry/shapes.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/theme.h"
#include "foundation/utility/layer_enum.h"

namespace carbox::content {
namespace {

// The hall is a ring of bays, numbered clockwise from +Z. Its light is painted into its vertices.
constexpr int kBays = 24;
// kRadius reaches the middle of a bay's wall; the corners between bays lie farther out, at 13 /
// cos 7.5° = 13.11. Rings that must close against the walls therefore go to kRadius + 0.3.
constexpr float kBayAngle = 360.f / kBays, kRadius = 13, kHeight = 6, kWindowHeight = 4.6f, kStageRadius = 3.7f;
// One side of a 24-sided ring around a circle of kRadius, about 3.42, so that neighbouring walls
// meet at their edges.
const float kBayWidth = 2 * kRadius * std::tan(kBayAngle / 2 * kDegToRad);
// The sign takes bays 13 to 15 and the windows 6 to 12 and 16 to 22, which leaves 23 and 0 to 5 to
// the workshop.
constexpr int kSignBay = 14, kWindowBays = 7;
constexpr int kFirstWindows[] = {6, 16};

constexpr Color kWall = Color::Hex(0x2A3140), kNight = Color::Hex(0x0D1018), kLamp = Color::Hex(0xE4F1FF);
constexpr Color kAmber = ui::theme::kAccent;

struct Hall {
  MeshData shell;    ///< unlit, and mirrored in the floor
  MeshData ceiling;  ///< unlit
  MeshData view;     ///< through the windows; mirrored too
  // lit, and given no mirrored copy below
  MeshData props;
};

/// Takes something modelled against the plane z = 0 to the wall of a bay.
MeshData InBay(MeshData mesh, float bay, float fromWall = 0) {
  // The move comes first because the turn is about the hall's centre. Bay 6 turns by 90°, and a
  // half such as 12.5 lands on the corner between two bays.
  return Rotated(Moved(std::move(mesh), {0, 0, kRadius - fromWall}), {0, bay * kBayAngle, 0});
}

/// An upright face whose colour runs from bottom to top.
MeshData Panel(Rect area, Color bottom, Color top, float fromWall = 0) {
  // The corners go bottom left, top left, top right, bottom right, and the colours below must keep
  // that order. A positive `fromWall` brings the face toward the centre of the hall.
  MeshData panel = QuadMesh({area.min, -fromWall}, {area.min.x, area.max.y, -fromWall}, {area.max, -fromWall},
                            {area.max.x, area.min.y, -fromWall});
  panel.colors = {bottom, top, top, bottom};
  return panel;
}

Rect Across(float bottom, float top) { return {{-kBayWidth / 2, bottom}, {kBayWidth / 2, top}}; }

/// A level ring that faces up; each stop is a radius and its colour.
MeshData Rings(std::initializer_list<std::pair<float, Color>> stops, float y, int sides = 48) {
  Outline profile;
  for (const auto& stop : stops) profile.emplace_back(stop.first, y);
  MeshData rings = Flipped(Lathe(profile, sides));
  const float last = static_cast<float>(stops.size() - 1);
  // A vertex finds its stop from its v: of 11 stops, v = 0.3 gives index 3. Rounding keeps a small
  // float error from picking the stop before.
  for (size_t i = 0; i < rings.colors.size(); ++i)
    rings.colors[i] = stops.begin()[std::lround(rings.uvs[i].y * last)].second;
  return rings;
}

MeshData SignWall() {
  MeshData wall = Panel(Across(0, kWindowHeight), Color::Hex(0x4A3018), Color::Hex(0x15120F));
  constexpr int slats = 12;
  for (int i = 0; i < slats; ++i) {
    // A slat fills 0.7 of its twelfth of the bay and leaves 0.15 free on either side, so the gaps
    // stay even from one sign bay to the next. The first runs from about -1.67 to -1.47.
    const float x = kBayWidth * ((static_cast<float>(i) + 0.15f) / slats - 0.5f), right = x + 0.7f * kBayWidth / slats;
    Append(wall, Panel({{x, 0}, {right, 1.3f}}, Color::Hex(0xC07A30), Color::Hex(0x4C3626), 0.04f));
    Append(wall, Panel({{x, 1.3f}, {right, kWindowHeight}}, Color::Hex(0x4C3626), Color::Hex(0x211C1C), 0.04f));
  }
  Append(wall, Panel(Across(0, 0.06f), kAmber, kAmber, 0.08f));
  return wall;
}

MeshData WindowFrame() {
  MeshData frame = Panel(Across(0, 0.22f), kNight, kWall, 0.04f);
  Append(frame, Panel({{-0.025f, 0}, {0.025f, kWindowHeight}}, kNight, kNight, 0.04f));
  Append(frame, Panel(Across(3.5f, 3.55f), kNight, kNight, 0.04f));
  return frame;
}

// The lamp is only a strip of colour; the wall brightens toward it from below and darkens again
// above it, which makes it seem to glow.
MeshData WorkshopWall() {
  MeshData wall = Panel(Across(0, 3.8f), kWall * 0.8f, kWall * 2);
  Append(wall, Panel(Across(3.8f, 3.88f), kLamp, kLamp));
  Append(wall, Panel(Across(3.88f, kWindowHeight), kWall * 1.2f, kWall * 0.6f));
  return wall;
}

MeshData Pillar() {
  // The box spans z = -0.3 to 0.1, so on a corner it covers the seam between two walls. The strip
  // at 0.31 lies 1 cm in front of it.
  MeshData pillar = Tinted(Moved(BoxMesh({0.36f, kWindowHeight, 0.4f}), {0, kWindowHeight / 2, -0.1f}), kWall * 0.6f);
  Append(pillar, Panel({{-0.03f, 0.4f}, {0.03f, kWindowHeight - 0.4f}}, kLamp, kLamp, 0.31f));
  return pillar;
}

void AddWalls(Hall& hall) {
  for (int bay = 0; bay < kBays; ++bay) {
    const auto place = [&](MeshData& to, MeshData mesh, float shift = 0) {
      Append(to, InBay(std::move(mesh), static_cast<float>(bay) + shift));
    };
    // Bays from 16 on count from the second run. Bay 9 gives pane 3, while bay 5 gives -1 and bay
    // 13 gives 7, both outside a run.
    const int pane = bay - kFirstWindows[bay >= kFirstWindows[1] ? 1 : 0];
    const bool window = pane >= 0 && pane < kWindowBays, sign = std::abs(bay - kSignBay) <= 1;
    if (window) {
      // A pane shows a seventh of the picture, pane 3 from 3/7 to 4/7, so each run of windows
      // shows the whole of it.
      const float left = static_cast<float>(pane) / kWindowBays;
      place(hall.view,
            MappedTo(Panel(Across(0, kWindowHeight), kWhite, kWhite), {{left, 0}, {left + 1.f / kWindowBays, 1}}));
    }
    place(hall.shell, window ? WindowFrame() : sign ? SignWall() : WorkshopWall());
    // The corners at 13.5 and 14.5 get no pillar, so that the three sign bays read as one wall.
    if (bay != kSignBay && bay != kSignBay - 1) place(hall.shell, Pillar(), 0.5f);
    place(hall.ceiling, Panel(Across(kWindowHeight, kWindowHeight + 0.07f), kAmber, kAmber, 0.35f));
    place(hall.ceiling, Panel(Across(kWindowHeight, kHeight), Color::Hex(0x3A3028), kNight, 0.3f));
  }
}

/// It faces down only, so a camera that climbs through it still sees the car.
void AddCeiling(Hall& hall) {
  Append(hall.ceiling,
         Flipped(Rings({{0, kWall * 1.2f}, {7, kWall * 0.8f}, {kRadius + 0.3f, kNight}}, kHeight, kBays)));
  // Closes the gap between the wall and the band that hangs 0.3 inside it, starting just inside
  // the amber strip at 12.65.
  Append(hall.ceiling, Flipped(Rings({{kRadius - 0.36f, kNight}, {kRadius + 0.3f, kNight}}, kWindowHeight)));
  constexpr float cell = 1.25f, y = kHeight - 0.6f;
  const MeshData hexagon = Flipped(Rings({{cell - 0.12f, kLamp}, {cell - 0.04f, kLamp}}, y, 6));
  for (int q = -4; q <= 4; ++q) {
    for (int r = -4; r <= 4; ++r) {
      // A honeycomb: neighbouring centres are cell * √3 = 2.17 apart, and each step of q shifts
      // its row by half of that. q = 1, r = 0 gives (1.875, 0, 1.08). The height is already in the
      // hexagon's mesh.
      const Vec3 center = cell * Vec3(1.5f * static_cast<float>(q), 0,
                                      std::sqrt(3.f) * (static_cast<float>(r) + static_cast<float>(q) / 2));
      if (Length(center) < 7) Append(hall.ceiling, Moved(hexagon, center));
    }
  }
}

/// How much of what is under the floor shows is its alpha's complement.
MeshData Floor() {
  constexpr Color stage = Color::Hex(0x8B94A4, 0.74f), polished = Color::Hex(0x39414F, 0.76f);
  const Color glow = Lerp(polished, kAmber.WithAlpha(0.85f), 0.32f);
  // Stops a hair apart make a hard edge, as at 3.7 and 3.701, where the dark ring turns amber;
  // stops farther apart blend.
  MeshData floor = Rings({{0, stage},
                          {2.2f, stage * 0.9f},
                          {kStageRadius - 0.1f, stage * 0.62f},
                          {kStageRadius - 0.09f, kNight},
                          {kStageRadius, kNight},
                          {kStageRadius + 0.001f, kAmber},
                          {kStageRadius + 0.05f, kAmber},
                          {kStageRadius + 0.051f, glow},
                          {kStageRadius + 0.6f, polished},
                          {8, polished * 0.7f},
                          {kRadius + 0.3f, Color::Hex(0x171B25, 0.62f)}},
                         0, 64);
  return floor;
}

/// The lines between the floor's slabs, which lie on it.
MeshData FloorJoints() {
  const Color joint = kNight.WithAlpha(0.25f);
  MeshData joints;
  for (const float radius : {6.2f, 9.4f}) Append(joints, Rings({{radius, joint}, {radius + 0.06f, joint}}, 0));
  for (int bay = 0; bay < kBays; ++bay) {
    // The lines run from 3.8, just outside the stage's amber rim, to the wall at 13, and point at
    // the corners between bays.
    const float length = kRadius - kStageRadius - 0.1f;
    Append(joints, InBay(Tinted(PlaneMesh({0.045f, length}), joint), static_cast<float>(bay) + 0.5f, length / 2));
  }
  return joints;
}

void AddFurniture(Hall& hall) {
  // Planters stand on half bays, in front of pillars, so their 0.5 has to clear the 0.3 that a
  // pillar juts out.
  const struct {
    MeshData (*make)();
    float bay, fromWall;
  } furniture[] = {{TireRack, 23, 0.05f},  {ToolChest, 0, 0.05f}, {Workbench, 1, 0},    {RollerDoor, 2, 0},
                   {Workbench, 3, 0},      {ToolChest, 4, 0.05f}, {TireRack, 5, 0.05f}, {Planter, 12.5f, 0.5f},
                   {Planter, 15.5f, 0.5f}, {Sofa, 11.5f, 0.7f},   {Sofa, 16.5f, 0.7f},  {Planter, 6.5f, 0.5f},
                   {Planter, 21.5f, 0.5f}};
  for (const auto& [make, bay, fromWall] : furniture) Append(hall.props, InBay(make(), bay, fromWall));
}

void AddOtherCars(GameObject& root) {
  const struct {
    const char* id;
    Color paint;
    float bay, turn;
  } cars[] = {{"stallion", Color::Hex(0xB81E1E), 9, 115}, {"comet", Color::Hex(0xDDE2EA), 19, 245}};
  for (const auto& [id, paint, bay, turn] : cars) {
    // `turn` adds to the bay's angle: bay 9 is at 135°, so 115 more heads the car to 250°.
    const Quat toBay = Euler(0, bay * kBayAngle, 0);
    BuildTrafficCar(root.AddChild("Exhibit", toBay * kForward * (kRadius - 2.3f), toBay * Euler(0, turn, 0)), id,
                    paint);
  }
}

/// Its image in the floor, which fades with height as it does in polished stone.
MeshData Reflection(const MeshData& mesh) {
  MeshData image = Scaled(mesh, {1, -1, 1});
  // Mirrored heights are negative, hence the minus: a colour keeps 0.625 of itself at 2.3 m and
  // 0.25 at kWindowHeight.
  for (size_t i = 0; i < image.colors.size(); ++i)
    image.colors[i] = image.colors[i] * Lerp(1, 0.25f, -image.positions[i].y / kWindowHeight);
  return image;
}

void AddLight(GameObject& root) {
  Atmosphere air = Atmosphere::Studio();
  air.skyAmbient = Color::Hex(0xD6DAE4);
  air.groundAmbient = Color::Hex(0x8E8A8C);
  air.horizon = Color::Hex(0xB0A6C8);
  root.Add<Environment>(air);
  root.AddChild("KeyLight", kZero, Euler(52, 235, 0)).Add<Light>(LightType::Directional).intensity = 0.7f;
}

}  // namespace

GameObject& AddShowroomScenery(SceneBuilder& scene) {
  GameObject& root = scene.Add("Showroom");
  const auto show = [&](const char* name, MeshData mesh, MaterialPtr material) -> MeshRenderer& {
    auto& renderer = root.AddChild(name).Add<MeshRenderer>(Mesh::Create(std::move(mesh)), std::move(material));
    renderer.castShadows = false;
    return renderer;
  };
  Hall hall;
  AddWalls(hall);
  AddCeiling(hall);
  AddFurniture(hall);
  // Done before the images are made, so the ceiling is mirrored along with the walls.
  Append(hall.shell, hall.ceiling);
  // The walls and the view are behind everything else, so they go last: the depth test then skips what the cars and
  // the furniture cover, which the rasteriser would otherwise fill twice.
  const MaterialPtr walls = Material::Unlit();
  const MaterialPtr view = Material::Unlit(kWhite, Texture::Lazy(2048, 384, DrawSkyline, Sampling::Clamped()));
  // So do their images in the floor, after the car's.
  for (MeshRenderer* image :
       {&show("HallImage", Reflection(hall.shell), walls), &show("ViewImage", Reflection(hall.view), view)}) {
    image->Object().SetLayer(LayerEnum::Mirrored);
    image->sortingOrder = 1;
  }
  show("Hall", std::move(hall.shell), walls).sortingOrder = 1;
  show("Furniture", std::move(hall.props), Material::Lit());
  show("View", std::move(hall.view), view).sortingOrder = 1;

  const MaterialPtr polish = std::make_shared<Material>("floor_mirror");
  polish->queue = Material::kTransparentQueue - 100;  // before the shadows that lie on it
  show("Floor", Floor(), polish);
  const MaterialPtr joints = Material::Transparent();
  // In the floor's own queue, where the higher sorting order puts the lines after the floor they
  // lie on.
  joints->queue = polish->queue;
  show("FloorJoints", FloorJoints(), joints).sortingOrder = 1;
  // The panel is 6.4 by 1.6, the same 4 to 1 as its texture, so the lettering is not stretched.
  show("Sign", InBay(Panel({{-3.2f, 1.9f}, {3.2f, 3.5f}}, kWhite, kWhite), kSignBay, 0.7f),
       Material::Transparent(kWhite, Texture::Lazy(1024, 256, DrawShowroomSign, Sampling::Clamped())));
  AddOtherCars(root);
  AddLight(root);
  root.Add<FloorReflection>().SetFloor(polish);
  return root;
}

}  // namespace carbox::content
