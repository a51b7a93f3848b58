#pragma once

#include <optional>

#include "services/adverts/interstitial_picker.h"
#include "services/latest_instance.h"

namespace carbox {

class AdInterface;

/// Where a rewarded video comes from: the chain of networks, or the GDT manager beside it.
enum class ShowADType { Normal, GDT };

/// The mediation: builds the advert networks from the publisher record and decides which one serves each request.
class AdManager : public LatestInstance<AdManager> {
 public:
  AdManager();
  ~AdManager() override;

  /// The interstitial of the result, pause and settings screens, at most once a minute.
  static void ShowOverAD();
  /// Starts that minute again.
  static void CleanADCD();
  /// Picks a network and shows its interstitial.
  static void ShowUnsafeInterstitial();
  static bool IsRewardReady();

  /// A full-screen advert was watched to the end, or was not.
  Event<> onInterstitialClosed, onInterstitialNotFinishClosed;

  /// None until the record has arrived.
  const std::optional<KestroveInterface>& Record() const { return record; }

  void SetShowBanner(bool value);
  /// Picks the network of the next interstitial.
  void SetInterstitialSafe(bool safe);
  void SetShowInterstitial(bool value);
  bool IsInterstitialLoaded() const;
  void ShowSplashInterstitial();
  bool IsSplashInterstitialLoaded() const;
  void ShowButtonInterstitial(const std::string& positionTag);
  /// Asking makes the sources that have no video load one.
  std::vector<ShowADType> ReadyRewardTypeList();
  /// Shows a rewarded video, taking the ready sources in turn.
  void SetShowEncouragedInterstitial(bool value);

  void HandleonInterfaceFinish(const KestroveInterface& announced);
  void HandleonInterstitialClosed();
  void HandleonInterstitialNotFinishClosed();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  template <class T>
  T& AddNetwork(std::unique_ptr<AdInterface>& slot);
  std::unique_ptr<AdInterface>& Network(ADType type) { return networks[static_cast<size_t>(type)]; }
  void BuildNetworks();
  void ChooseFirstTargets();
  void ShowOverFullScreen();
  std::optional<ShowADType> CheckRewardADType();

  std::optional<KestroveInterface> record;
  std::array<std::unique_ptr<AdInterface>, static_cast<size_t>(ADType::Count)> networks;
  std::unique_ptr<AdInterface> adBUReward, adGDTImp, reviewDummy;
  AdInterface* targetAdBanner = nullptr;
  AdInterface* targetAdInterstitial = nullptr;
  AdInterface* targetAdEncouragedInterstitial = nullptr;

  InterstitialPicker picker;
  float overFullScreenTime = 0;        ///< s of real time since the last ShowOverAD that showed
  std::optional<size_t> rewardTypeID;  ///< none before the run's first video
};

}  // namespace carbox
