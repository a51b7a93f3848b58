#pragma once

#include <memory>
#include <string>

namespace carbox::adverts {

enum class Form { Banner, Interstitial, Splash, FullScreen, Rewarded };

/// What an advert tells its network. A showing runs Shown, [Completed, Rewarded], ClosedEarly or ClosedAtEnd, Closed.
enum class Signal { Loaded, Failed, Shown, Clicked, Completed, Rewarded, ClosedEarly, ClosedAtEnd, Closed };

/// Who asks for which kind of advert.
struct Order {
  std::string network;
  Form form = Form::Banner;
  std::string placement;
};

/// One advert, served by the local Presenter. Its signals never arrive inside the call that caused them.
class Advert : public std::enable_shared_from_this<Advert> {
 public:
  explicit Advert(Order advertOrder) : order(std::move(advertOrder)) {}
  virtual ~Advert() = default;

  /// Answers with Loaded or Failed.
  void Load();
  bool IsReady() const { return ready; }
  /// Does nothing unless it is ready. Showing uses up every form but the banner.
  void Show();
  /// Shows it now, or as soon as its load succeeds.
  void ShowWhenReady();
  /// Takes it off the screen without a signal.
  void Withdraw();
  /// Queues `signal` for the main thread.
  void Send(Signal signal);

  const Order order;

 protected:
  virtual void OnSignal(Signal signal) = 0;

 private:
  bool ready = false;
  bool showWanted = false;
};

}  // namespace carbox::adverts
