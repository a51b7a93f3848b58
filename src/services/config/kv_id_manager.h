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
};

/// Which channel this build is for, and its identifiers by name.
class KVIDManager {
 public:
  static constexpr ChannelType channelType = ChannelType::HaoYouKuaiBao;
  /// The name of `channelType`.
  static std::string ChannelID();

  static std::string UmengID() { return KVIDConfig::GetData("UmengID"); }

  static std::string PangleAppID() { return KVIDConfig::GetData("c_AppID"); }
  static std::string PangleBannerID() { return KVIDConfig::GetData("c_Banner"); }
  static std::string PangleSpashID() { return KVIDConfig::GetData("c_Splash"); }
  static std::string PangleIntersititialID() { return KVIDConfig::GetData("c_Inter"); }
  static std::string PangleRewardID() { return KVIDConfig::GetData("c_Reward"); }

  static std::string UnionAppID() { return KVIDConfig::GetData("u_AppID"); }
  static std::string UnionBannerID() { return KVIDConfig::GetData("u_Banner"); }
  static std::string UnionSpashID() { return KVIDConfig::GetData("u_Splash"); }
  static std::string UnionIntersititialID() { return KVIDConfig::GetData("u_Inter"); }
  static std::string UnionIntersititialVideoID() { return KVIDConfig::GetData("u_Inter_Video"); }
  static std::string UnionRewardID() { return KVIDConfig::GetData("u_Reward"); }
};

}  // namespace carbox
