/*
 * Decides which local advert is up and for how long. Adverts that cover the screen wait in a queue
 * whose front is the one showing, while a banner has a slot and a view of its own. Advance() runs
 * in the Animate phase, adds real time and ends the timed forms. Whenever the front of the queue
 * changes, StartNext() has to follow, because it replaces the view and resets the clock and the
 * completion flag that belong to the current advert.
 */
#include "engine/adverts/presenter.h"

#include "engine/adverts/views.h"
#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace carbox::adverts {
namespace {

/// How long a rewarded video stays after its end, to say that the reward is earned.
constexpr float kRewardNoticeSeconds = 0.5f;

void Remove(Ref<GameObject>& view) {
  if (view) {
    view->SetActive(false);
    Destroy(*view);
  }
  view = nullptr;
}

}  // namespace

Presenter::Presenter() : hasStock([](const Order&) { return Settings::Get("adverts.available", true); }) {
  World::On(Phase::Animate).Subscribe(*this, &Presenter::Advance);
}

float Presenter::Length(Form form) {
  switch (form) {
    case Form::Splash: return 3;
    case Form::FullScreen:
    case Form::Rewarded: return 5;
    default: return 0;
  }
}

void Presenter::Present(std::shared_ptr<Advert> advert) {
  if (advert->order.form == Form::Banner) return SetBanner(std::move(advert));
  queue.push_back(std::move(advert));
  // Only an advert that finds the queue empty starts here; a later one starts when Withdraw()
  // removes the one ahead of it.
  if (queue.size() == 1) StartNext();
}

void Presenter::Withdraw(const Advert& advert) {
  if (&advert == Banner()) return SetBanner(nullptr);
  // Has to be read before the erase, after which Current() is already the next advert.
  const bool wasShowing = &advert == Current();
  // Takes out every entry of this advert, even if it was queued more than once.
  std::erase_if(queue, [&](const auto& each) { return each.get() == &advert; });
  if (wasShowing) StartNext();
}

void Presenter::Close() {
  Advert* advert = Current();
  if (!advert) return;
  // Sent before Withdraw(), which gives up the queue's hold on the advert; the queued signals keep
  // it alive until they are delivered.
  advert->Send(completed ? Signal::ClosedAtEnd : Signal::ClosedEarly);
  advert->Send(Signal::Closed);
  Withdraw(*advert);
}

void Presenter::CloseBanner() {
  if (banner) banner->Send(Signal::Closed);
  SetBanner(nullptr);
}

void Presenter::Advance() {
  Advert* advert = Current();
  if (!advert) return;
  elapsed += Time::RealDelta();
  const float length = Length(advert->order.form);
  if (length == 0 || elapsed < length) return;

  const bool rewards = advert->order.form == Form::Rewarded;
  // The exchange lets Completed and Rewarded go out once, although later frames come past here
  // again while the reward notice stays up.
  if (!std::exchange(completed, true)) {
    advert->Send(Signal::Completed);
    if (rewards) advert->Send(Signal::Rewarded);
  }
  // A rewarded video closes at 5 + 0.5 = 5.5 s, the other timed forms as soon as they reach their
  // length.
  if (!rewards || elapsed >= length + kRewardNoticeSeconds) Close();
}

void Presenter::StartNext() {
  Remove(screenView);
  elapsed = 0;
  completed = false;
  if (Advert* advert = Current()) {
    screenView = CreateView(advert->order.form, clipsShown++);
    advert->Send(Signal::Shown);
  }
}

void Presenter::SetBanner(std::shared_ptr<Advert> advert) {
  // Presenting the same banner again keeps its view and sends no second Shown.
  if (advert == banner) return;
  Remove(bannerView);
  banner = std::move(advert);
  if (banner) {
    bannerView = CreateView(Form::Banner, clipsShown++);
    banner->Send(Signal::Shown);
  }
}

}  // namespace carbox::adverts
