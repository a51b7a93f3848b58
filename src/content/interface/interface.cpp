/*
 * Supplies what the rest of the interface shares: a click sound, the template for mark text, and
 * the alert and waiting overlays. RegisterInterface sets up the first two, while the overlays are
 * plain node trees that their callers place. Each widget hands its controller the pieces to fill
 * through Bind.
 */
#include "content/interface/interface.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "foundation/effects/ui_effect_controller.h"
#include "foundation/navigation/alert_controller.h"

namespace carbox::content {
namespace {

using namespace ui;

/// The soft, woody tick of every control.
struct ClickSound : Tracked {
  ClickSound() {
    // The clip is synthesized once here, and each click plays that same clip.
    const AudioClipPtr clip = AudioClip::Synthesize(0.06f, [](float time) {
      const auto partial = [time](float hertz, float decay) {
        // A sine that dies away: with a decay of 110 it is down to about a third after 9 ms.
        return std::sin(2 * kPi * hertz * time) * std::exp(-decay * time);
      };
      // The weights add up to 0.32, which caps the wave's level. The higher partial fades faster
      // and leaves the lower one to ring.
      return 0.22f * partial(880, 110) + 0.1f * partial(2350, 260);
    });
    Clicked().Subscribe(*this, [clip] { Audio::Play(clip); });
  }
};

Node MarkText() {
  return Widget<UIEffectMarkText>("UIEffectMarkText", [](UIEffectMarkText& effect) {
    return Chip("energy")
        .Tint(theme::kPanel)
        .Border(theme::kLine)
        .Height(84)
        .Part("Icon", Node().Size(60).Bind(effect.mark))
        .FontSize(theme::kTitleSize)
        .At(Anchor::Center)
        .PassThrough()
        .With<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; })
        .Bind(effect.rect)
        .Bind(effect.canvasGroup)
        .Bind(effect.text);
  });
}

}  // namespace

void RegisterInterface() {
  Shared<ClickSound>();
  // Registers a builder under the path that UIEffectController names, so the two must go on using
  // the same constant.
  Resources::Register(std::string(UIEffectController::kMarkTextPath), [](GameObject& root) { MarkText().Into(root); });
}

Node AlertScreen() {
  return Widget<AlertController>("Alert", [](AlertController& alert) {
    // The text is left blank in the template, and Grow lets several buttons share a row's width.
    alert.buttonPrefab = SecondaryButton("AlertButton", "").Grow().Stretch().AsPrefab();
    return Dialog(" ", {alert, &AlertController::Close},
                  {Label().FontSize(theme::kHeadingSize).Grow().Stretch().Bind(alert.content),
                   Row().Gap(50).Size(900, 100).Bind(alert.hlg)})
        .Part("Pane", Node().Size(1440, 900).Bind(alert.window))
        .Part("Title", Node().Bind(alert.title))
        .Part("CloseButton", Node().Bind(alert.cancelBt))
        .Hidden();
  });
}

Node WaitingScreen() {
  return Widget<WaitingController>("Waiting", [](WaitingController& waiting) {
    return Box({Icon("spinner", 132).Tint(theme::kAccent).Bind(waiting.indicator)}).Background(theme::kScrim).Hidden();
  });
}

}  // namespace carbox::content
