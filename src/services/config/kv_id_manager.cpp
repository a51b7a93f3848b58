/*
 * Reads the game's identifiers and the publisher's page addresses from the settings. The
 * identifier getters in the header end in GetData, which takes one member of the "Haoyou" object.
 */
#include "services/config/kv_id_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace carbox {

Json SdkPosConfig::GetJsonData() { return Settings::Find("Haoyou"); }

std::string KVIDConfig::GetData(std::string_view key) {
  const Json value = SdkPosConfig::GetJsonData()[key];
  if (value.IsNull()) {
    Log::Error("The channel identifier \"{}\" is missing", key);
    return {};
  }
  // A number such as 1234 comes back as its JSON text "1234"; a string is returned without the
  // quotes Dump would add.
  return value.IsString() ? value.As<std::string>() : value.Dump();
}

std::string KVIDConfig::PrivacyURL() { return Settings::Text("publisher.privacyUrl"); }
std::string KVIDConfig::UserURL() { return Settings::Text("publisher.userUrl"); }
std::string KVIDConfig::TechnologyURL() { return Settings::Text("publisher.technologyUrl"); }

std::string KVIDManager::ChannelID() {
  // The order must match ChannelType, whose value is the index: HaoYouKuaiBao is 6 and picks the
  // seventh name.
  constexpr const char* kNames[] = {"AppleStore",  "TapTap",        "MuoMuoYu", "KuKuPao", "_7723",
                                    "YingYongHui", "HaoYouKuaiBao", "Oppo",     "Vivo",    "Xiaomi",
                                    "Huawei",      "_4399",         "JiuYou",   "Kestrove"};
  return kNames[static_cast<int>(channelType)];
}

}  // namespace carbox
