#pragma once

#include <array>

#include "content/cars/body/volume.h"
#include "content/cars/piece.h"

namespace carbox::content {

enum class PanelId { Body, FrontBumper, RearBumper, Skirt, Bonnet, Boot, FrontDoor, RearDoor, Count };

enum class Detail {
  Full,    ///< panels, recesses and inner faces, for a car that is looked at closely
  Coarse,  ///< one closed skin, for traffic
};

/// A direction to draw on a car from.
struct BodyView : SheetView {
  Vec3 toward{0};  ///< from the car to the viewer
};

/// The right half of a car's skin, cut into panels, with its windows, lamps and trim.
class Shell {
 public:
  Shell(const CarDescription& description, Detail level);
  Shell(const Shell&) = delete;

  const Piece& Half(PanelId panel) const { return halves[static_cast<size_t>(panel)]; }
  /// Just the outer face of a panel.
  Sheet SkinOf(PanelId panel) const;
  /// By the name that a description uses.
  BodyView View(std::string_view name) const;
  /// The point of the uncut skin that is seen at `point`. Throws when that is beside the car.
  SheetVertex At(std::string_view view, Vec2 point) const;
  /// The x of the middle of an axle's right wheel, which stands flush with its arch.
  float WheelX(int axle) const { return wheelX[axle]; }
  float ArchRadius() const { return car.wheels.radius + car.wheels.archGap; }
  /// The box around both halves of the skin, down to the ground.
  Bounds Extent() const;

  const CarDescription& car;
  const Detail detail;
  const Volume body, cabin;
  Path exhausts;

 private:
  enum VolumeId { kBody, kCabin };
  enum InlayId { kSkin, kTakenOut, kJustCut };

  Piece& HalfOf(int panel) { return halves[static_cast<size_t>(panel)]; }
  /// Cuts what is inside the outline out of the skin, and returns it.
  Sheet TakeOut(const SheetView& view, const Outline& outline, const FaceFilter& chosen);
  void Assign(std::string_view view, const Outline& outline, PanelId panel, const FaceFilter& chosen);

  std::vector<SheetVertex> OnFlank(const Outline& line) const;
  void CutArch(int axle);
  void OpenCabin();
  void CutPanels();
  void FinishPanels();
  void GlazeEnds();
  void GlazeSides();
  int PanelOfWindow(int window) const;
  void FrameSideWindows(const Sheet& glass);
  void AddPane(const Sheet& pane, int panel);
  void AddFeature(const Feature& feature, Vec2 offset);
  void AddPod(const Feature& feature, Vec3 place, Vec3 toward, Piece& piece);
  void AddDetails(const Feature& feature, const BodyView& view, const Sheet& ground, Vec2 offset, Piece& piece);

  Sheet uncut, sheet;
  std::array<Piece, static_cast<size_t>(PanelId::Count)> halves;
  std::array<float, 2> wheelX{};
};

}  // namespace carbox::content
