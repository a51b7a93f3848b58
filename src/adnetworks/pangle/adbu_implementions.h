#pragma once

#include <string>

#include "services/adverts/ad_interface.h"

// Pangle's four faces towards the mediation. They drive the Pangle manager, do nothing without it, and give it the
// channel's identifiers: those of the publisher record never reach the SDK.
namespace carbox {

/// The banner and the interstitial.
class AdBUImplemention : public AdInterface {
 public:
  /// Starts the SDK. The record's identifiers are only logged.
  void Init(const std::string& appID, const std::string& bannerID, const std::string& initerialID);

  const char* Name() const override { return "AdBUImplemention"; }
  void SetShowBanner(bool value) override;
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override { return true; }
};

/// The rewarded video, which any write shows. Its outcome comes from the manager's own events.
class AdBURewardImplemention : public AdInterface {
 public:
  /// The id is replaced by the channel's.
  void Init(const std::string& rewardedVideoID);

  const char* Name() const override { return "AdBURewardImplemention"; }
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override;
};

/// The splash, which any write loads and shows.
class AdBUSpashImplemention : public AdInterface {
 public:
  /// Keeps the id; the manager gets the channel's.
  void Init(std::string splashID);

  const char* Name() const override { return "AdBUSpashImplemention"; }
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override { return true; }

 private:
  std::string _splashID;
};

/// The full-screen video, which any write shows. It shares the interstitial's placement.
class AdBUVideoImplemention : public AdInterface {
 public:
  /// The id is replaced by the channel's interstitial placement.
  void Init(const std::string& fullscreenVideoID);

  const char* Name() const override { return "AdBUVideoImplemention"; }
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override { return true; }
};

}  // namespace carbox
