/*
 * Tests the car showroom: opening parts by tapping, the markers over parts, the views that frame a
 * picked part and the floor's reflection. ShowroomTest loads the scene, sets the pointer or turns
 * the camera, runs frames and then reads the car, the marker board and the cameras. SpreadMarkers,
 * FramedPosition and OpenAreaScan are called directly, without the showroom scene. The screen size
 * is global state, which outlasts a case unless it is set again.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "support/garage_test.h"
#include "vehicle/parts/part_animation.h"
#include "vehicle/showroom/car_show_create.h"
#include "vehicle/showroom/focus_parts.h"
#include "vehicle/showroom/focus_rotate_camera_controller.h"

namespace carbox {
namespace {

class ShowroomTest : public GarageTest {
 protected:
  ShowroomTest() {
    Scenes::Register("Showroom", content::AddShowroom);
    Scenes::Load("Showroom");
    RunFor(1);
  }

  // Looked up anew on every call, because CreateCar puts another car on show and a kept reference
  // would still mean the old one.
  static GameObject& CarOnShow() { return *CarShowCreate::Instance()->currentShowCar; }
  /// The rightmost, which faces the camera.
  template <class T>
  static T& Find(FocusPartType type) {
    auto all = CarOnShow().GetAllInChildren<T>();
    std::erase_if(all, [&](const T* each) { return each->partType != type; });
    return **std::max_element(all.begin(), all.end(),
                              [](T* a, T* b) { return a->Object().Position().x < b->Object().Position().x; });
  }
  void SetPointer(const GameObject& over, bool down) {
    // The object's place is projected through the camera as it stands now, so a view that is still
    // turning would leave the pointer beside its target.
    Shared<InputDevices>().MovePointer(Vec2(Camera::Main()->WorldToScreenPoint(over.Position())));
    Shared<InputDevices>().SetPointerDown(down);
    Step(2);
  }
};

TEST_F(ShowroomTest, ADoorNeedsAWholeTapAndReturnsExactlyToItsPlace) {
  auto& door = Find<PartAnimationJointUnit>(FocusPartType::Door);
  const auto& hood = Find<PartAnimationJointUnit>(FocusPartType::Hood);
  const GameObject& model = *door.targetObj;
  const GameObject* home = model.Parent();
  const Vec3 closed = model.LocalPosition();
  SetPointer(model, true);
  SetPointer(*hood.targetObj, false);
  EXPECT_FALSE(door.isOpen() || hood.isOpen());

  RunFor(4);
  FocusRotateCameraController::Instance()->rotateCamera->TransitionTo(Euler(8, 260, 0));
  RunFor(1);
  SetPointer(model, true);
  SetPointer(model, false);
  RunFor(0.5f);
  EXPECT_GT(Angle(model.Rotation(), CarOnShow().Rotation()), 10);

  PartAnimationManager::NeedClose = true;
  RunFor(1.1f);
  // A local position means the same place only under the same parent, so both are compared.
  EXPECT_EQ(model.Parent(), home);
  EXPECT_THAT(model.LocalPosition(), IsNear(closed, 1e-3f));
}

TEST_F(ShowroomTest, EveryMarkerOfEveryCarShowsFromSomeSideButNotFromAll) {
  FocusRotateCamera& camera = *FocusRotateCameraController::Instance()->rotateCamera;
  // Switched off so that the camera stays where the loop puts it; TargetPose still works out the
  // pose for a given xRotate.
  camera.SetEnabled(false);
  for (const auto& car : content::CatalogueCars()) {
    CarShowCreate::Instance()->CreateCar(car->id);
    RunFor(1);
    std::map<FocusPartType, int> sightings;
    for (camera.xRotate = 0; camera.xRotate < 360; camera.xRotate += 45) {
      camera.Object().SetPosition(camera.TargetPose().position);
      Step();
      // The loop makes eight views, 0 to 315 degrees, and canShow adds 0 or 1 for a part in each.
      // Indexing the map enters a type even when it adds 0, so one that is never seen keeps a
      // count of 0 and fails below instead of being absent.
      for (const auto* part : CarOnShow().GetAllInChildren<FocusPartUnit>()) sightings[part->partType] += part->canShow;
    }
    EXPECT_EQ(FocusPartBoard::Instance()->Object().ChildCount(), 11) << "the last car's markers have gone";
    EXPECT_LT(sightings[FocusPartType::BumperFront], 8);
    for (const auto& [type, count] : sightings) EXPECT_GT(count, 0) << car->id << FocusPartConfig::FocusPartName(type);
  }
}

TEST(PartMarkers, OverlappingMarkersStackUpwardInTheirOrderAndOneWithNoRoomNearItsPartWaits) {
  const auto at = [](float x, float y) { return Rect::FromSize({x, y}, {100, 30}); };
  struct Case {
    const char* name;
    std::vector<Rect> boxes;
    std::vector<std::optional<float>> nudges;
  };
  // Boxes are 30 high with a gap of 4, so a box at 10 over one at 0 goes to 34, a nudge of 24. The
  // third box of the fourth case would go from 20 to 34, meets the second one there and ends at
  // 68, a nudge of 48. In the fifth case the last box would have to go from 5 to 102, and 97 is
  // more than two heights, 60. It then takes up no space, so the box at 102 in the sixth case
  // stays put.
  const Case kCases[] = {
      {"apart", {at(0, 0), at(200, 0), at(0, 40)}, {0, 0, 0}},
      {"one on another", {at(0, 0), at(50, 10)}, {0, 24}},
      {"the first stays even when it is the higher", {at(0, 10), at(50, 0)}, {0, 44}},
      {"a third clears both before it", {at(0, 0), at(0, 34), at(20, 20)}, {0, 0, 48}},
      {"no room within two heights", {at(0, 0), at(0, 34), at(0, 68), at(10, 5)}, {0, 0, 0, std::nullopt}},
      {"one without room makes none",
       {at(0, 0), at(0, 34), at(0, 68), at(10, 5), at(10, 102)},
       {0, 0, 0, std::nullopt, 0}},
  };
  for (const Case& c : kCases) EXPECT_EQ(SpreadMarkers(c.boxes, 4, 2), c.nudges) << c.name;
}

TEST_F(ShowroomTest, MarkersThatWaitedUnseenWhileTheViewTurnedAreOverTheirPartsInTheFrameThatShowsThem) {
  FocusRotateCameraController::Instance()->rotateCamera->TransitionTo(Euler(8, 230, 0));
  RunFor(2);
  FocusPartBoard::Instance()->SetShow(true);
  Step();
  int placed = 0;
  for (const auto* marker : FocusPartBoard::Instance()->Object().GetAllInChildren<FocusPartUIUnit>()) {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(marker->partUnit->partPoint->Position());
    // Parts turned away or behind the camera have no place on the screen to compare. The count of
    // the others keeps the test from passing with nothing compared.
    if (!marker->partUnit->canShow || onScreen.z <= 0) continue;
    EXPECT_NEAR(marker->Object().Position().x, onScreen.x, 0.5f) << FocusPartConfig::FocusPartName(marker->partUnit->partType);
    ++placed;
  }
  EXPECT_GT(placed, 3);
}

TEST_F(ShowroomTest, ATappedMarkerHoldsTheCameraUntilTheNextDrag) {
  const auto& hood = Find<FocusPartUnit>(FocusPartType::Hood);
  std::optional<FocusPartType> picked;
  FocusPartUIUnit::FocusPartSelect().Subscribe(hood, [&](FocusPartType type) { picked = type; });
  FocusPartBoard::Instance()->SetShow(true);
  RunFor(1);
  SetPointer(*hood.partPoint, true);
  SetPointer(*hood.partPoint, false);
  // Hiding the board must not release the camera: two seconds later it is still at the hood's own
  // viewpoint.
  FocusPartBoard::Instance()->SetShow(false);
  RunFor(2);
  EXPECT_EQ(picked, FocusPartType::Hood);
  EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(hood.focusCameraPoint->Position(), 0.05f));

  // Pressed over the hood and moved with the button held, which makes a drag. The button isn't
  // released, so the rotating camera has to be back during the drag and not after it.
  SetPointer(*hood.partPoint, true);
  SetPointer(CarOnShow(), true);
  EXPECT_TRUE(FocusRotateCameraController::Instance()->rotateCamera->Enabled());
}

// At 21:9 the painting screen's item list once hid the lower half of the roof's view, which centred the roof, and then
// the lower half of the car in the views of the bonnet and the door, which framed the opening piece alone.
TEST_F(ShowroomTest, APickedPartIsFramedInTheRoomThatAPaneOverTheLowerScreenLeaves) {
  Screen::SetSize(2560, 1080);
  GameObject& canvas = GameObject::Create("Panes");
  ui::AddCanvas(canvas);
  constexpr float kPaneShare = 0.42f;  // of the screen's height, as the item list with its tabs
  ui::Box().Background(kBlack).Height(1080 * kPaneShare).Dock(ui::Anchor::Bottom).Build(canvas);
  struct Case {
    FocusPartType part;
    std::vector<FocusPartType> standing;  ///< where the car meets the floor below these shows as well
  };
  const Case kCases[] = {
      {FocusPartType::Roof, {}},
      {FocusPartType::Hood, {FocusPartType::BumperFront}},
      {FocusPartType::Door, {FocusPartType::WheelFront, FocusPartType::WheelBack}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(FocusPartConfig::FocusPartName(c.part));
    const auto& part = Find<FocusPartUnit>(c.part);
    FocusRotateCameraController::Instance()->FocusOn(c.part, *part.focusCameraPoint);
    // The framing has to hold for the open piece, so it is opened before the camera is measured.
    for (auto* piece : CarOnShow().GetAllInChildren<PartAnimationJointUnit>())
      if (piece->partType == c.part) piece->DoOpenAnimation();
    RunFor(4);
    const Camera& camera = *Camera::Main();
    const float seen = camera.WorldToViewportPoint(part.partPoint->Position()).y;
    // Viewport heights run from 0 at the bottom to 1 at the top, so the bound is 0.42 + 0.58 / 4 =
    // 0.565.
    EXPECT_GT(seen, kPaneShare + (1 - kPaneShare) / 4) << "well inside the room above the pane";
    for (FocusPartType below : c.standing) {
      Vec3 floor = Find<FocusPartUnit>(below).partPoint->Position();
      floor.y = CarOnShow().Position().y;
      EXPECT_GT(camera.WorldToViewportPoint(floor).y, kPaneShare + 0.01f)
          << "the floor under " << FocusPartConfig::FocusPartName(below) << " above the pane";
    }
    EXPECT_LE(Dot(camera.Object().Position() - part.focusCameraPoint->Position(), part.focusCameraPoint->Forward()),
              1e-3f)
        << "back from its own point of view, never nearer";
    PartAnimationManager::NeedClose = true;
    RunFor(2.5f);
    PartAnimationManager::NeedClose = false;
  }
  Screen::SetSize(1280, 720);
}

// On a 4:3 screen the floor once showed the reflection of a wheel beside the car, from a narrower view than the
// picture's.
TEST_F(ShowroomTest, TheFloorsReflectionLinesUpWithThePictureOnEveryScreenShape) {
  const Vec3 corners[] = {{1, 1.4f, 2}, {-1, 0, -2}, {1, 0, -2}};
  // The widths are 1.33, 1.78 and 2.37 times the height, so a mirror camera with one fixed aspect
  // could match the picture on one of these screens at most.
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
    Screen::SetSize(size.x, size.y);
    Step(2);
    const Camera& picture = *Camera::Main();
    const GameObject* eye = picture.Object().FindChild("MirrorCamera");
    ASSERT_TRUE(eye);
    const Camera& mirror = *eye->Get<Camera>();
    for (const Vec3& corner : corners)
      EXPECT_THAT(mirror.WorldToViewportPoint(corner), IsNear(picture.WorldToViewportPoint(corner), 1e-3f))
          << size.x << "x" << size.y;
  }
  Screen::SetSize(1280, 720);
}

using PartFraming = WorldTest;

// A gull-wing door, open, once rose out of the view behind the painting screen's left pane.
TEST_F(PartFraming, APartStaysWhereItIsInViewAndIsBroughtWholeIntoTheOpenAreaOtherwise) {
  Camera& camera = GameObject::Create("Eye").Add<Camera>();
  camera.fieldOfView = 40;
  camera.fixedAspect = 16.f / 9;
  // Pitched down by 10 degrees from 1.2 up and 4 away, the view's centre passes x = 0 at a height
  // of about 0.5, close to the first box's centre at 0.6, which therefore needs no move.
  const Pose view{{-4, 1.2f, 0}, Euler(10, 90, 0)};  // looking along +x at the box
  struct Case {
    const char* name;
    Bounds box;
    Rect area;
    bool moves;
  };
  const Case kCases[] = {
      {"in view", Bounds::Around({0, 0.6f, 0}, Vec3(0.4f)), {{0.2f, 0.2f}, {0.8f, 0.8f}}, false},
      {"too big", Bounds::Around({0, 1, 0}, {1, 2.4f, 3}), {{0.2f, 0.3f}, {0.8f, 0.9f}}, true},
      {"under a pane", Bounds::Around({0, 1.6f, -1}, {1, 1, 1.2f}), {{0.25f, 0.3f}, {0.75f, 0.85f}}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Vec3 eye = FramedPosition(view, c.box, camera.fieldOfView, camera.fixedAspect, c.area);
    EXPECT_EQ(Length(eye - view.position) > 0.01f, c.moves);
    EXPECT_LE(Dot(eye - view.position, view.rotation * kForward), 1e-3f) << "it never closes in";
    camera.Object().SetPose(eye, view.rotation);
    float fromEdge = 1;
    // The three bits of the number pick max or min for x, y and z: corner 3 is max x, max y and
    // min z.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? c.box.max.x : c.box.min.x, corner & 2 ? c.box.max.y : c.box.min.y,
                       corner & 4 ? c.box.max.z : c.box.min.z};
      const Vec2 seen(camera.WorldToViewportPoint(point));
      // Distance to the nearer edge on each axis, negative outside: for an area from 0.2 to 0.8,
      // 0.75 gives 0.05 and 0.85 gives -0.05.
      const Vec2 inside = glm::min(seen - c.area.min, c.area.max - seen);
      EXPECT_GE(std::min(inside.x, inside.y), -1e-3f) << corner;
      fromEdge = std::min({fromEdge, inside.x, inside.y});
    }
    if (c.moves) {
      EXPECT_NEAR(fromEdge, 0, 1e-3f) << "no further than needed";
    }
  }
}

// A pane whose edge fell between two rows of the scan's grid once reached half a row into the open area, and with it
// the bonnet's view under the item list.
TEST_F(PartFraming, TheOpenAreaStopsShortOfAPaneThatEndsBetweenTheCellsThatItLooksAt) {
  Screen::SetSize(1280, 720);
  struct Case {
    Vec2 bottomRight;  ///< size of a pane over the lower screen and of one on the right above it, in shares
  };
  // None of the lower panes ends on a multiple of 1/14: 0.3 is 4.2 rows. The open area may then
  // start anywhere from 0.3 to just under 0.371, but not lower.
  const Case kCases[] = {{{0.3f, 0.2f}}, {{0.315f, 0.25f}}, {{0.34f, 0.3f}}, {{0.29f, 0}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("{} over the bottom, {} on the right", c.bottomRight.x, c.bottomRight.y));
    GameObject& canvas = GameObject::Create("Panes");
    ui::AddCanvas(canvas);
    ui::Box().Background(kBlack).Height(1080 * c.bottomRight.x).Dock(ui::Anchor::Bottom).Build(canvas);  // the layout's
                                                                                                         // units
    if (c.bottomRight.y > 0)
      ui::Box().Background(kBlack).Width(1920 * c.bottomRight.y).Dock(ui::Anchor::Right).Build(canvas);
    Step();
    OpenAreaScan scan;
    Rect area;
    // The result of the last call counts, and 20 calls are more than the 14 rows that the bound
    // below allows for.
    for (int row = 0; row < 20; ++row) area = scan.Advance();
    EXPECT_GE(area.min.y, c.bottomRight.x - 1e-4f) << "clear of the lower pane";
    EXPECT_LT(area.min.y, c.bottomRight.x + 1.f / 14) << "within a row of it";
    EXPECT_LE(area.max.x, 1 - c.bottomRight.y + 1e-4f) << "clear of the pane on the right";
    EXPECT_EQ(area.min.x, 0) << "the screen's own edge";
    EXPECT_EQ(area.max.y, 1) << "the screen's own edge";
    Destroy(canvas);
    Step();
  }
}

}  // namespace
}  // namespace carbox
