/*
 * Builds the layers of a clip and moves them by the Presenter's elapsed time. ClipStage() lays
 * down the backdrop and then, for each actor, an optional skid layer and its picture, and gives
 * both the same Role. Their components turn elapsed time into clip time through that Role and ask
 * the actor for its pose, so nothing here counts time itself. A Role points into the clip, which
 * must therefore outlive the stage.
 */
#include "engine/adverts/clip_stage.h"

#include "engine/adverts/clip.h"
#include "engine/adverts/presenter.h"
#include "engine/render/texture.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace carbox::adverts {
namespace {

/// An actor as it is played on one stage.
struct Role {
  /// The clip's own time.
  float Time() const {
    const float elapsed = Shared<Presenter>().Elapsed();
    // For a length of 3 s, 1.5 s elapsed gives 5 * 0.5 = 2.5 s of the clip, and past the end it
    // holds at 5. For a length of 0, 12 s elapsed wraps to 2.
    return seconds > 0 ? Clip::kSeconds * Clamp01(elapsed / seconds) : std::fmod(elapsed, Clip::kSeconds);
  }

  const Clip::Actor* actor = nullptr;
  float zoom = 1;
  float seconds = 0;
};

class Puppet : public ui::Element {
 public:
  Role role;

  void LateUpdate() override {
    const Clip::Pose pose = role.actor->At(role.Time());
    Transform().SetAnchoredPosition(pose.position * role.zoom);
    Object().SetLocalEulerAngles({0, 0, pose.angle});
    Object().SetLocalScale(Vec3(pose.scale));
  }
};

/// The marks and smoke of a car's rear tyres, worked out afresh each frame from where the car has been.
class Skid : public ui::Graphic {
 public:
  Role role;

  void Paint(ui::Painter& painter) override {
    constexpr float kStep = 0.04f;      ///< s between puffs
    constexpr float kSmokeLife = 0.9f;  ///< s
    constexpr Color kRubber = Color::Hex(0x1C2029);
    const float now = role.Time();
    // While the skid lasts, its end is the present moment. Before it starts, the end lies before
    // the start and neither loop runs.
    const float start = role.actor->skid->x, end = std::min(now, role.actor->skid->y);
    // Counted in whole steps, so that rounding never adds or drops a puff.
    const auto at = [&](int step) { return start + static_cast<float>(step) * kStep; };
    for (const float side : {-1.f, 1.f}) {
      for (int step = 0; at(step) + kStep < end; ++step) {
        const float t = at(step);
        // Each stroke is a tenth longer than its step, so that it overlaps the next one.
        painter.Line(RearTyre(t, side), RearTyre(t + kStep * 1.1f, side), 11 * role.zoom, kRubber);
      }
    }
    for (const float side : {-1.f, 1.f}) {
      for (int step = 0; at(step) < end; ++step) {
        const float t = at(step);
        // At half its life, 0.45 s, a puff has a radius of 36 times the zoom and an opacity of
        // 0.25.
        const float age = (now - t) / kSmokeLife;
        if (age >= 1) continue;
        const Vec2 centre = RearTyre(t, side), radius(Lerp(14, 58, age) * role.zoom);
        const Color smoke = kWhite.WithAlpha(0.5f * (1 - age));
        painter.Picture({centre - radius, centre + radius}, puff, ui::Fit::Stretch, {smoke, smoke});
      }
    }
  }

 private:
  Vec2 RearTyre(float time, float side) const {
    const Clip::Pose pose = role.actor->At(time);
    // For an actor of 100 by 50 the tyres sit at -27 and 18 to either side of its middle, before
    // the car's angle turns them.
    const Vec2 offset = role.actor->size * Vec2(-0.27f, 0.36f * side);
    return (pose.position + Vec2(Euler({0, 0, pose.angle}) * Vec3(offset, 0))) * role.zoom;
  }

  ui::Sprite puff = Texture::SoftDot();
};

}  // namespace

ui::Node ClipStage(const Clip& clip, float zoom, float seconds) {
  using namespace ui;
  Nodes layers{Picture(clip.backdrop, Fit::Stretch).Fill()};
  for (const Clip::Actor& actor : clip.actors) {
    const Role role{&actor, zoom, seconds};
    // Goes in ahead of the actor's picture, so that the car covers its own marks.
    if (actor.skid) layers.push_back(Node("Skid").With<Skid>([role](Skid& skid) { skid.role = role; }));
    layers.push_back(Picture(actor.sprite)
                         .Tint(actor.color)
                         .Size(actor.size.x * zoom, actor.size.y * zoom)
                         .With<Puppet>([role](Puppet& puppet) { puppet.role = role; }));
  }
  return Node("Stage").Size(Clip::kStageSize.x * zoom, Clip::kStageSize.y * zoom).Clipped().Add(layers);
}

}  // namespace carbox::adverts
