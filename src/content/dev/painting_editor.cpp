/*
 * Assembles the painting editor's scene: car managers, a hall, a separate orbit camera for decals
 * and a canvas with one screen per controller. The screen functions run with their controller at
 * hand and wire both ways, binding containers and widgets into its fields and routing clicks to
 * its methods. Controllers that fill a shelf also receive the cell prefabs here, so a prefab and
 * the shelf meant for it should change together. Navigation starts at the menu, and the other
 * screens begin hidden.
 */
#include "content/dev/painting_editor.h"

#include "content/dev/widget_scenes.h"
#include "content/garage/garage.h"
#include "content/painting/decal_tool.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "painting/decals/decal_manager.h"
#include "painting/editor/editor_cells.h"
#include "painting/editor/editor_screens.h"
#include "painting/schemes/painting_demos.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/assembly/wheel_controller.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/showroom/orbit_camera_controller.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr float kCellSize = 120;
constexpr float kSideWidth = 400;

// Cell must have an icon field that a picture can be bound to. The name serves as widget name and
// card name and is captured as a pointer, so it should be a string literal.
template <class Cell>
Prefab IconCellOf(const char* name, float size = kCellSize) {
  return Widget<Cell>(
             name,
             [=](Cell& cell) { return Card(name, {}, {Picture().Grow().Stretch().Bind(cell.icon)}).Pad(8).Size(size); })
      .AsPrefab();
}

// The cell component sits on the button itself, and the name doubles as placeholder text.
template <class Cell>
Prefab TitleCellOf(const char* name) {
  return SecondaryButton(name, name).With<Cell>().AsPrefab();
}

/// A row of cells along the bottom.
Node Shelf(Ref<GameObject>& cells, float height = kCellSize) {
  // The scroll row's content object is bound to cells, which gives the controller the parent to
  // put its cells under. The height should match that of the cells.
  return Panel({ScrollRow().Height(height).Part("Content", Node().Bind(cells))}).Pad(20).Dock(Anchor::Bottom);
}

Node Side(Anchor edge, Nodes children) { return Panel(std::move(children)).Pad(20).Width(kSideWidth).At(edge); }

// Works for any screen that has OnClickMaterial(int). The index passed on is the finish's position
// in materialDatas, so the buttons must follow that order without gaps.
Node Finishes(auto& screen) {
  Nodes buttons;
  for (int index = 0; const auto& finish : Catalogue().materialDatas) {
    // The index is captured by value; a reference would see the count after the loop instead of
    // this button's number.
    const auto choose = [&screen, index] { screen.OnClickMaterial(index); };
    buttons.push_back(SecondaryButton(finish->ID(), finish->descriptionName, choose));
    ++index;
  }
  return Grid({172, 76}, 2, buttons).Gap(12);
}

// Common frame of the screens below the menu: the back button pops the controller, and the page
// stays hidden until navigation shows it.
Node Screen(BaseController& screen, std::string title, Nodes body) {
  return Page(std::move(title), {screen, &BaseController::Pop}, std::move(body)).Hidden();
}

// Doesn't go through Screen, because the root has nothing to go back to and must be visible from
// the start.
Node Menu(PaintingMenuController& screen) {
  return Page("涂装编辑器", {},
              {PrimaryButton("ToPainting", "开始涂装", {screen, &PaintingMenuController::ToPainting}, "brush")
                   .At(Anchor::Bottom)});
}

Node Hub(PaintingController& screen) {
  using Hub = PaintingController;
  return Screen(screen, "涂装",
                {Row({SecondaryButton("ToBody", "部件", {screen, &Hub::ToBody}, "wrench"),
                      SecondaryButton("ToWheel", "轮胎", {screen, &Hub::ToWheel}, "wheel"),
                      SecondaryButton("ToPaintColor", "车漆", {screen, &Hub::ToPaintColor}, "palette"),
                      SecondaryButton("ToWrap", "车衣", {screen, &Hub::ToWrap}, "spray"),
                      SecondaryButton("ToDecal", "贴花", {screen, &Hub::ToDecal}, "sticker")})
                     .At(Anchor::Bottom)});
}

// Uses two kinds of text cell, categories in the left grid and items in the shelf, whose height is
// that of a control because the cells are buttons and not icons.
Node Body(BodyController& screen) {
  screen.categoryCell = TitleCellOf<ItemCategoryCell>("ItemCategoryCell");
  screen.itemCell = TitleCellOf<ItemCell>("ItemCell");
  Nodes colors;
  // The index is signed to match std::ssize and the handler's parameter, and it refers to the same
  // colorList that the swatch takes its colour from.
  for (int index = 0; index < std::ssize(screen.colorList); ++index) {
    colors.push_back(Swatch(screen.colorList[index], 72).OnClick([&screen, index] { screen.OnClickColor(index); }));
  }
  return Screen(
      screen, "部件",
      {Side(Anchor::TopLeft, {Grid({172, 76}, 2).Gap(12).Bind(screen.rootCategory)}),
       Side(Anchor::TopRight, {Finishes(screen), Row(colors)}), Shelf(screen.rootItems, theme::kControlHeight)});
}

Node Colors(PaintColorController& screen) {
  // The size 96 is repeated for the shelf below, so that the cells fill its height.
  screen.cellPrefab = IconCellOf<ColorCell>("ColorCell", 96);
  return Screen(screen, "车漆",
                {Side(Anchor::TopLeft, {Finishes(screen)}),
                 Panel({ColorField({screen, &PaintColorController::OnColorChanged}).Bind(screen.colorPicker)})
                     .At(Anchor::TopRight),
                 Shelf(screen.rootColor, 96)});
}

Node Wraps(WrapController& screen) {
  screen.cellPrefab = IconCellOf<WrapCell>("WrapCell");
  return Screen(screen, "车衣", {Shelf(screen.rootWrap)});
}

// Has no cells to fill: the axle choice and the thickness slider report straight to the
// controller, and both are bound so that it can also set them. The slider can't go beyond the
// thickness limit of TireDisplayData.
Node Wheels(WheelController& screen) {
  return Screen(
      screen, "轮胎",
      {Panel({Row({Select("Axle", {"前轴", "后轴"}, {screen, &WheelController::OnAxeChanged}).Bind(screen.dropdown),
                   Label("胎厚"),
                   SliderBar("Thickness", 0, TireDisplayData::kMaxThickness, {screen, &WheelController::OnSizeChanged})
                       .Grow()
                       .Bind(screen.sizeSlider)})})
           .Width(1100)
           .At(Anchor::Bottom)});
}

Node DecalCategories(DecalController& screen) {
  screen.categoryCell = TitleCellOf<DecalCategoryCell>("DecalCategoryCell");
  return Screen(screen, "贴花", {Shelf(screen.rootCategory, theme::kControlHeight)});
}

// The decal shelf at the bottom and the layer list on the left are filled from separate prefabs.
// Both use cells of kCellSize, which is also the width of the layer list.
Node DecalEditor(DecalEditController& screen) {
  screen.decalCell = IconCellOf<DecalCell>("DecalCell");
  screen.decalCommandCell = IconCellOf<DecalCommandCell>("DecalCommandCell");
  const Node layers = ScrollList().Size(kCellSize, 560).Part("Content", Node().Bind(screen.rootDecalCommand));
  const Node previews =
      Row({Picture().Size(150).Tint(kWhite).Bind(screen.imRT), Picture().Size(150).Bind(screen.imDepth)});
  // The shelf takes 120 plus a padding of 20 above and below, 160 in all, so the bar's offset of
  // 180 leaves 20 between them.
  return Screen(screen, "贴花",
                {Panel({Caption("图层"), layers}).Pad(20).At(Anchor::TopLeft),
                 Panel({ColorField({screen, &DecalEditController::OnColorChanged}).Bind(screen.colorPicker), previews})
                     .Pad(20)
                     .At(Anchor::TopRight),
                 DecalBar().At(Anchor::Bottom, {0, kCellSize + 60}).Bind(screen.barPanel), Shelf(screen.rootDecal)})
      .Add({DecalTool().Bind(screen.toolPanel)});
}

// The clear touch pad comes first, so that it lies behind the screens and gets the drags they
// leave over. The menu must remain the first controller, since the manager takes its root from the
// front of the list.
Node Editor() {
  return Box({Box().Name("TouchPad").Background(kClear).With<OrbitTouchPad>(),
              Widget<PaintingMenuController>("Menu", Menu), Widget<PaintingController>("Painting", Hub),
              Widget<BodyController>("Body", Body), Widget<PaintColorController>("Colors", Colors),
              Widget<WrapController>("Wraps", Wraps), Widget<WheelController>("Wheels", Wheels),
              Widget<DecalController>("Decals", DecalCategories),
              Widget<DecalEditController>("DecalEdit", DecalEditor)})
      .With<UIManager>([](UIManager& manager) {
        // Fills the list that the next line reads; front() must not be called on an empty one.
        manager.GetAllControllers();
        manager.rootController = manager.controllers.front();
      });
}

// Connects camera and decal manager in both directions: the orbit takes its target from the
// manager, and the manager receives the camera object and a child for its spot. The manager's
// cameraTarget has to be set beforehand.
void AddVinylCamera(SceneBuilder& scene, DecalManager& decals) {
  GameObject& eye = scene.Add("VinylCamera");
  eye.Add<Camera>().fieldOfView = 38;
  auto& orbit = eye.Add<OrbitCameraController>();
  orbit.target = decals.cameraTarget;
  orbit.distance = 7;
  orbit.maxDistance = 8;
  orbit.clampY = orbit.enableInteraction = true;
  // Keeps the pitch between 0 and 85 degrees, short of looking straight down. The starting pitch
  // of 6 lies within that range.
  orbit.yLimitClamp = {0, 85};
  orbit.TransitionTo(Euler(6, 265, 0));
  eye.Add<CameraSystem>().orbitCameraController = orbit;
  decals.cameraVinyls = eye;
  decals.spotObj = eye.AddChild("Spot");
}

void BuildEditor(SceneBuilder& scene) {
  GameObject& painting = AddCarManagers(scene);
  // Removed at once and not at the end of the frame, so that PaintingDemo takes over the car
  // without the creator beside it. The managers' object must carry a PaintingCarCreater, as the
  // pointer isn't tested.
  DestroyNow(*painting.Get<PaintingCarCreater>());
  painting.Add<PaintingDemo>();
  AddHall(scene);
  // The decal manager is looked up below the managers' object, so AddCarManagers has to come
  // first.
  AddVinylCamera(scene, *painting.GetInChildren<DecalManager>());
  AddPage(scene, Editor());
}

}  // namespace

void RegisterPaintingEditor() { Scenes::RegisterDev("PaintingEditorScene", BuildEditor); }

}  // namespace carbox::content
