/*
 * Ties the rating, feedback and QR code buttons to the publisher record, the settings and the
 * online parameters. The QR picture is fetched when its component starts and kept in shared
 * storage, from which ToShow takes it.
 */
#include "services/prompts/publisher_buttons.h"

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/popups/pop_up_panel.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/prompts/popup_manager.h"
#include "services/record/interface_manager.h"
#include "services/root/download.h"

namespace carbox {
namespace {

/// Kept for the run.
struct QRCode {
  TexturePtr imageTexture;
};

}  // namespace

void RateButton::Start() {
  // IsFakeGame must come first: it is true when there is no AdManager or no record, so the right
  // side may dereference both.
  if (InterfaceManager::IsFakeGame() || AdManager::Instance()->Record()->comment_ctrl_switch == 0)
    Object().SetActive(false);
}

void RateButton::ToRate() {
  if (!InterfaceManager::IsFakeGame()) PopupManager::OpenRatingPage(*AdManager::Instance()->Record());
}

void FeedBackButton::TouchButton() { PopUpPanel::Show("客服邮箱：\n" + ServiceConfig::SupportEmail()); }

Routine QRCodePopUp::Download() {
  const std::string url = KVAnalyst::GetStringValue("QRCodeURL", "");
  if (url.empty()) co_return;
  co_await DownloadPicture(url, &Shared<QRCode>().imageTexture);
  // Set here as well as in ToShow, for a pop-up opened before the download ended.
  qrCode->sprite = Shared<QRCode>().imageTexture;
}

void QRCodePopUp::ToShow() {
  qrCode->sprite = Shared<QRCode>().imageTexture;
  showPane->SetActive(true);
}

}  // namespace carbox
