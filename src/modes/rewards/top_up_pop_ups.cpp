/*
 * Pays coins, keys or energy for a watched video. TopUpPopUp shows the amount and listens to the
 * video button, while each subclass supplies Amount and pays it in VideoSuccess. The static Show
 * methods find their pop-up on the public canvas and open it through ToShow.
 */
#include "modes/rewards/top_up_pop_ups.h"

#include "engine/ui/text.h"
#include "foundation/canvas/public_canvas.h"
#include "foundation/wallet/player_data_manager.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/video/game_video_button.h"

namespace carbox {

void TopUpPopUp::ToShow() {
  countText->SetText(fmt::format("+{0}", Amount()));
  Open();
}

void TopUpPopUp::OnEnable() {
  // Subscribed only while the pop-up is enabled, so a closed one pays nothing and reopening
  // doesn't subscribe twice. VideoSuccess is virtual, so the base's member pointer still calls the
  // subclass's payment.
  if (videoButton) videoButton->videoSuccess.Subscribe(*this, &TopUpPopUp::VideoSuccess);
}

void TopUpPopUp::OnDisable() {
  if (videoButton) videoButton->videoSuccess.Unsubscribe(*this);
}

// The amount is looked up by name on each call, with 2 given as the fallback. The label, the
// payment and the message all go through it.
int CoinShopPopUp::FreeCoinCount() { return KVAnalyst::GetIntValue("FreeCoin", 2); }

void CoinShopPopUp::Show() {
  if (auto* popUp = PublicCanvas::Find(&PublicCanvas::coinShopPopUp)) popUp->ToShow();
}

void CoinShopPopUp::VideoSuccess() {
  PlayerDataManager::AddCoin(Amount());
  PopUpPanel::Show(fmt::format("成功获取金币x{}", Amount()));
  Close();
  KVAnalyst::EventAddTime("VideoGetCoin");
}

int KeyShopPopUp::FreeKeyCount() { return KVAnalyst::GetIntValue("FreeKey", 1); }

void KeyShopPopUp::Show() {
  if (auto* popUp = PublicCanvas::Find(&PublicCanvas::keyShopPopUp)) popUp->ToShow();
}

void KeyShopPopUp::VideoSuccess() {
  PlayerDataManager::AddKey(Amount());
  PopUpPanel::Show(fmt::format("成功获取钥匙x{}", Amount()));
  Close();
  KVAnalyst::EventAddTime("VideoGetKey");
}

int BuyEnergyPopUp::VideoAddEnergyCount() { return KVAnalyst::GetIntValue("VideoAddEnergyCount", 5); }

void BuyEnergyPopUp::Show() {
  if (auto* popUp = PublicCanvas::Find(&PublicCanvas::buyEnergyPopUp)) popUp->ToShow();
}

// Closes before it pays, unlike the coin and key pop-ups. The payment doesn't depend on the pop-up
// being open, since Amount reads a setting and not the label.
void BuyEnergyPopUp::VideoSuccess() {
  Close();
  PlayerEnergyDataManager::AddPlayerEnergy(Amount());
  PopUpPanel::Show(fmt::format("恭喜，获得能量加{0}", Amount()));
  KVAnalyst::EventAddTime("VideoAddEnergy");
}

}  // namespace carbox
