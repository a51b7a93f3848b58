#pragma once

#include <string>

namespace carbox {

class Json;

/// The constants of a build, from the settings.
class ServiceConfig {
 public:
  /// An overseas build uses other advert networks and reports to the publisher instead of the analytics service.
  static bool IsOverSea();
  static std::string AppVersion();
  static std::string SupportEmail();

  // Defaults of the publisher record
  static std::string UmengID() { return RecordDefault("UmengID"); }
  static std::string UmengChannel() { return "AppStore"; }
  static std::string MogoIDiPhone() { return RecordDefault("MogoIDiPhone"); }
  static std::string MogoIDiPad() { return RecordDefault("MogoIDiPad"); }
  static std::string AdMobBannerID() { return RecordDefault("AdMobBannerID"); }
  static std::string AdMobInterstitialID() { return RecordDefault("AdMobInterstitialID"); }
  static std::string FacebookBannerID() { return RecordDefault("FacebookBannerID"); }
  static std::string FacebookInterstitialID() { return RecordDefault("FacebookInterstitialID"); }
  static std::string UnityAppID() { return RecordDefault("UnityAppID"); }

  /// How the publisher's endpoints are asked: `url` with one query key holding the app's identity and `details` as
  /// JSON.
  static std::string PublisherQuery(const std::string& url, const Json& details);

 private:
  static std::string RecordDefault(const std::string& name);
};

}  // namespace carbox
