#pragma once

#include <deque>
#include <functional>

#include "engine/adverts/advert.h"
#include "engine/core/world.h"

namespace carbox {
class GameObject;
}

namespace carbox::adverts {

/// Stands behind every advert network and plays clips of our own: one banner, and one advert at a time that covers the
/// screen. It runs on real time. Reach it with `Shared<Presenter>()`.
class Presenter : public Tracked {
 public:
  Presenter();

  /// How long a form plays, in seconds; 0 for those that stay until they are closed.
  static float Length(Form form);

  /// An advert that finds the screen taken waits its turn; a banner replaces the one before it.
  void Present(std::shared_ptr<Advert> advert);
  void Withdraw(const Advert& advert);

  /// The advert that covers the screen, or none.
  Advert* Current() const { return queue.empty() ? nullptr : queue.front().get(); }
  Advert* Banner() const { return banner.get(); }
  /// Seconds that the current advert has been up.
  float Elapsed() const { return elapsed; }
  bool HasCompleted() const { return completed; }

  /// The player's close buttons. Closing a rewarded video before its end forfeits the reward.
  void Close();
  void CloseBanner();

  /// Decides whether a load succeeds. At first it answers the setting "adverts.available".
  std::function<bool(const Order&)> hasStock;

 private:
  void Advance();
  void StartNext();
  void SetBanner(std::shared_ptr<Advert> advert);

  std::deque<std::shared_ptr<Advert>> queue;
  std::shared_ptr<Advert> banner;
  Ref<GameObject> screenView, bannerView;
  float elapsed = 0;
  bool completed = false;
  int clipsShown = 0;
};

}  // namespace carbox::adverts
