/*
 * Builds what the player sees of an advert: a strip for a banner, a panel with a looping clip for
 * an interstitial, and a timed video with a countdown for the other forms. CreateView() picks the
 * clip and the layout and puts them on a canvas. The views keep no clock and never remove
 * themselves: the countdown reads time and completion from the shared Presenter each frame, and
 * the close buttons call back into it.
 */
#include "engine/adverts/views.h"

#include <fmt/format.h>

#include "engine/adverts/clip.h"
#include "engine/adverts/clip_stage.h"
#include "engine/adverts/presenter.h"
#include "engine/ui/ui.h"

namespace carbox::adverts {
namespace {

using namespace ui;

// Acts on whatever advert is current when the button is pressed; the view does not know which
// advert it was built for.
void Close() { Shared<Presenter>().Close(); }
void CloseBanner() { Shared<Presenter>().CloseBanner(); }

/// Shows how much of a video is left, and what that means for the player.
class Countdown : public Component {
 public:
  Form form = Form::Rewarded;
  // Video() binds these three while it builds the nodes, and LateUpdate() uses them without a
  // test.
  Ref<Text> status;
  Ref<Image> progress;
  Ref<GameObject> forfeitWarning;

  void LateUpdate() override {
    const Presenter& presenter = Shared<Presenter>();
    const float length = Presenter::Length(form);
    // Rounds up and stops at 1: of 5 s with 1.2 s gone, 3.8 are left and the text says 4. It does
    // not fall to 0 in a frame at or past the end.
    const int secondsLeft = std::max(1, static_cast<int>(std::ceil(length - presenter.Elapsed())));
    // Only Splash, FullScreen and Rewarded get a video, and their lengths are above zero, so the
    // division holds.
    progress->fillAmount = Clamp01(presenter.Elapsed() / length);
    // The warning goes as soon as the reward is earned, while the video stays up a moment longer.
    forfeitWarning->SetActive(form == Form::Rewarded && !presenter.HasCompleted());
    if (form != Form::Rewarded) {
      status->SetText(fmt::format("{} 秒后关闭", secondsLeft));
    } else if (presenter.HasCompleted()) {
      status->SetText("<color=#4CD980>已获得奖励</color>");
    } else {
      status->SetText(fmt::format("<color=#FFA526>{}</color> 秒后获得奖励", secondsLeft));
    }
  }
};

Node PlaceholderMark() {
  return Row({Badge("广告", theme::kMuted), Caption("本地占位内容，不联网")}).Gap(14).Align(Anchor::Left);
}

Node Tip(const Clip& clip) {
  return Row({Icon(clip.icon, 84).Tint(theme::kAccent),
              Column({Heading("驾驶小贴士 · " + clip.title), Label(clip.tip).Tint(theme::kMuted)})
                  .Gap(4)
                  .Align(Anchor::Left)
                  .Grow()})
      .Gap(28);
}

Node Video(const Clip& clip, Form form) {
  // The nodes are made inside this callback because they bind to fields of the Countdown, which
  // has to exist first.
  return Widget<Countdown>("Video", [&clip, form](Countdown& countdown) {
    countdown.form = form;
    const Node header = Row({PlaceholderMark(), Spacer(), Caption("提前关闭没有奖励").Bind(countdown.forfeitWarning),
                             Chip("clock").Bind(countdown.status), IconButton("AdCloseButton", "close", Close, 72)});
    // The stage gets the same length that the countdown uses, so the clip ends just as the bar
    // fills.
    const Node screen = Column({ClipStage(clip, 1, Presenter::Length(form)),
                                ProgressBar().Height(8).Radius(0).Bind(countdown.progress)})
                            .Gap(0);
    return Box({Column({header, screen, Tip(clip)}).Gap(28).Width(Clip::kStageSize.x)})
        .Background(Color::Hex(0x141A27))
        .Shaded({kWhite, Color::Gray(0.45f)});
  });
}

Node Interstitial(const Clip& clip) {
  constexpr float kZoom = 0.7f;
  const Node header = Row({PlaceholderMark(), Spacer(), IconButton("AdCloseButton", "close", Close, 64)});
  // A length of 0 makes the clip loop, as an interstitial stays until it is closed. The stage
  // measures 1176 by 490 at this zoom.
  return Box({Panel({header, ClipStage(clip, kZoom, 0), Tip(clip)}).Tint(theme::kPanel.WithAlpha(1)).Gap(24)})
      .Background(theme::kScrim);
}

Node Banner(const Clip& clip) {
  return Row({Badge("本地广告", theme::kMuted), Icon(clip.icon, 44).Tint(theme::kAccent),
              Caption(clip.tip).Tint(theme::kText).OneLine(),
              IconButton("BannerCloseButton", "close", CloseBanner, 48)})
      .Gap(14)
      .Pad({20, 10, 12, 10})
      .Background(theme::kPanel, theme::kRadius)
      .Border(theme::kLine)
      .At(Anchor::Bottom, {0, 8});
}

}  // namespace

GameObject& CreateView(Form form, int clipNumber) {
  const Clip& clip = Clip::Numbered(clipNumber);
  const bool isBanner = form == Form::Banner;
  GameObject& view = GameObject::Build("Advert", nullptr, [&](GameObject& root) {
    Canvas& canvas = AddCanvas(root, isBanner ? kBannerSortOrder : kAdvertSortOrder);
    // Only the banner keeps to the safe area; the backgrounds of the other forms may reach the
    // edges of the screen.
    canvas.keepToSafeArea = isBanner;
    (isBanner ? Banner(clip) : form == Form::Interstitial ? Interstitial(clip) : Video(clip, form)).Build(root);
  });
  // A scene change does not take the view away, so it stays until the Presenter removes it.
  KeepAcrossScenes(view);
  return view;
}

}  // namespace carbox::adverts
