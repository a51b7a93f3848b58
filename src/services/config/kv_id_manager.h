#pragma once

#include <string>
#include <string_view>

namespace carbox {

class Json;

enum class ChannelType {
  AppleStore,
  TapTap,
  MuoMuoYu,
  KuKuPao,
  _7723,
  YingYongHui,
  HaoYouKuaiBao,
  Oppo,
  Vivo,
  Xiaomi,
  Huawei,
  _4399,
  JiuYou,
  Kestrove
};

/// The identifiers that the advert networks and channels have issued for this game: "Haoyou" in the settings.
class SdkPosConfig {
 public:
  static Json GetJsonData();
};

/// Single identifiers, and the publisher's pages.
class KVIDConfig {
 public:
  /// A missing identifier is logged and empty.
  static std::string GetData(std::string_view key);

  static std::string PrivacyURL();
  static std::string UserURL();
  static std::string TechnologyURL();

  // The identifiers of this platform, one a member of "Haoyou".
  static std::string UmengIDAndroid() { return GetData("UmengID"); }
  static std::string pangleAppID_Android() { return GetData("c_AppID"); }
  static std::string pangleBannerID_Android() { return GetData("c_Banner"); }
  static std::string pangleSpashID_Android() { return GetData("c_Splash"); }
  static std::string pangleIntersititialID_Android() { return GetData("c_Inter"); }
  static std::string pangleRewardID_Android() { return GetData("c_Reward"); }
  static std::string unionAppID_Android() { return GetData("u_AppID"); }
  static std::string unionBannerID_Android() { return GetData("u_Banner"); }
  static std::string unionSpashID_Android() { return GetData("u_Splash"); }
  static std::string unionIntersititialID_Android() { return GetData("u_Inter"); }
  static std::string unionIntersititialVideoID_Android() { return GetData("u_Inter_Video"); }
  static std::string unionRewardID_Android() { return GetData("u_Reward"); }
};

/// Which channel this build is for, and its identifiers by name.
class KVIDManager {
 public:
  static constexpr ChannelType channelType = ChannelType::HaoYouKuaiBao;
  /// The name of `channelType`.
  static std::string ChannelID();

  static std::string UmengID() { return KVIDConfig::UmengIDAndroid(); }

  static std::string PangleAppID() { return KVIDConfig::pangleAppID_Android(); }
  static std::string PangleBannerID() { return KVIDConfig::pangleBannerID_Android(); }
  static std::string PangleSpashID() { return KVIDConfig::pangleSpashID_Android(); }
  static std::string PangleIntersititialID() { return KVIDConfig::pangleIntersititialID_Android(); }
  static std::string PangleRewardID() { return KVIDConfig::pangleRewardID_Android(); }

  static std::string UnionAppID() { return KVIDConfig::unionAppID_Android(); }
  static std::string UnionBannerID() { return KVIDConfig::unionBannerID_Android(); }
  static std::string UnionSpashID() { return KVIDConfig::unionSpashID_Android(); }
  static std::string UnionIntersititialID() { return KVIDConfig::unionIntersititialID_Android(); }
  static std::string UnionIntersititialVideoID() { return KVIDConfig::unionIntersititialVideoID_Android(); }
  static std::string UnionRewardID() { return KVIDConfig::unionRewardID_Android(); }
};

}  // namespace carbox
