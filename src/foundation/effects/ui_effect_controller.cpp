/*
 * Floats short-lived marks over widgets and slides panels, all in real time so that a paused game
 * does not hold them up. CreateMarkText places the copy before it calls Init, because the routine
 * started there takes the current anchored position as the foot of the rise. The routine then
 * bounces, holds, fades and destroys the object.
 */
#include "foundation/effects/ui_effect_controller.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/tweens.h"

namespace carbox {
namespace {

constexpr Vec2 kRise{0, 200};
// Bounce, hold and fade add up to the rise, 0.5 + 1 + 0.5 = 2 s, so the mark is still climbing
// while it fades.
constexpr float kRiseSeconds = 2, kBounceSeconds = 0.5f, kHoldSeconds = 1, kFadeSeconds = 0.5f;
constexpr float kOffScreenHeight = 1000;

}  // namespace

void UIEffectMarkText::Init(std::string_view show, const ui::Sprite& markSprite) {
  if (markSprite) mark->sprite = markSprite;
  text->SetText(show);
  StartRoutine(Play());
}

// Its routine ends with the page around it, and it must not be found hanging there when the page is shown again.
void UIEffectMarkText::OnDisable() { Destroy(Object()); }

Routine UIEffectMarkText::Play() {
  Object().SetLocalScale(kZero);
  canvasGroup->alpha = 1;
  tween::Slide(*rect, rect->AnchoredPosition() + kRise, kRiseSeconds).SetEase(Ease::InSine).Unscaled();
  const Tween bounce = tween::Scale(Object(), kOne, kBounceSeconds).SetEase(Ease::OutBounce).Unscaled();
  while (bounce.IsPlaying()) co_await NextFrame();
  co_await RealSeconds(kHoldSeconds);
  const Tween fade = tween::Fade(*canvasGroup, 0, kFadeSeconds).SetEase(Ease::OutSine).Unscaled();
  while (fade.IsPlaying()) co_await NextFrame();
  Destroy(Object());
}

void UIEffectController::CreateMarkText(GameObject& parent, Vec3 position, Vec2 anchoredAddPosition,
                                        std::string_view show, const ui::Sprite& markSprite) {
  const Prefab prefab = Resources::FindPrefab(kMarkTextPath);
  if (!prefab) return Log::Error("There is no template \"{}\".", kMarkTextPath);
  // A missing template is reported even when the parent is hidden; a hidden parent by itself just
  // gets no mark.
  if (!parent.ActiveInHierarchy()) return;
  auto& effect = *Instantiate(prefab, &parent).Get<UIEffectMarkText>();
  effect.Object().SetPosition(position);
  effect.rect->SetAnchoredPosition(effect.rect->AnchoredPosition() + anchoredAddPosition);
  effect.Init(show, markSprite);
}

void TweenEffectManager::onLeftToRight(GameObject& Go, Vec3 pos, float time) {
  tween::LocalMove(Go, pos, time).Unscaled().OnComplete([&Go, pos] {
    // Only the height counts: a slide to y = 1000 or a purely sideways one leaves the parent open
    // and the time scale alone.
    if (std::abs(pos.y) <= kOffScreenHeight) return;
    if (Go.Parent()) Go.Parent()->SetActive(false);
    Time::SetScale(1);
  });
}

}  // namespace carbox
