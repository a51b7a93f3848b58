/*
 * Opens the publisher's pages at a button press and writes the healthy-gaming notice when its text
 * object wakes, both from settings.
 */
#include "services/privacy/privacy_widgets.h"

#include <fmt/format.h>

#include "engine/core/settings.h"
#include "engine/http/links.h"
#include "engine/ui/text.h"
#include "services/config/kv_id_manager.h"
#include "services/config/service_config.h"

namespace carbox {

void PrivacyButton::TouchButton() {
  const std::string url = privacyType == PrivacyType::User ? KVIDConfig::UserURL() : KVIDConfig::PrivacyURL();
  // The empty check comes first, so OpenLink is not called without an address; either failure
  // leads to the local document.
  const bool opened = !url.empty() && http::OpenLink(url);
  if (!opened && localDocument) localDocument->SetActive(true);
}

void KVGameWarningText::Awake() {
  auto* label = Object().Get<ui::Text>();
  if (!label) return;
  // The two placeholders take the rights holder and then the support address.
  label->SetText(
      fmt::format("《健康游戏忠告》\n\r"
                  "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享"
                  "受健康生活。\n\r"
                  "著作权人：{}　客服邮箱：{}",
                  Settings::Text("publisher.rightsHolder"), ServiceConfig::SupportEmail()));
}

}  // namespace carbox
