/*
 * Gives the rules of the online settings: two texts and a port from 1 to 65535.
 */
#include "engine/net/net_settings.h"

namespace carbox::net {

std::vector<SettingRule> SettingRules() {
  return {SettingRule::Text("online.address"), SettingRule::Whole("online.port", 1, 65535),
          SettingRule::Text("online.operatorKey")};
}

}  // namespace carbox::net
