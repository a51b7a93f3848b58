/*
 * Builds the canvas of pop-ups that stays alive across scenes. Small functions each describe one
 * pop-up as a node bound to its component's fields, and AddPublicCanvas binds the finished pop-ups
 * to the canvas component and builds them under one root object. They share the PopUp frame, which
 * starts hidden, so nothing shows until the component opens it. The order of the Build calls
 * matters, because later pop-ups are drawn over earlier ones.
 */
#include "foundation/canvas/public_canvas.h"

#include "content/painting/painting_cards.h"
#include "content/screens/screens.h"
#include "content/services/service_widgets.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "foundation/utility/keep_across_scenes.h"
#include "modes/rewards/top_up_pop_ups.h"
#include "services/video/game_video_button.h"
#include "world/environment/light_shake_popup.h"

namespace carbox::content {
namespace {

using namespace ui;

// Above the wallet bar's 10 and below the publisher's canvases, which start at 2000, so consent
// and real-name questions still cover these pop-ups.
constexpr int kPopUpOrder = 1000;

// The frame that the message, picture, question and top-up boxes share. Binding the pane here
// means that a description can't forget it. Callers that pass an empty onClose leave their own
// buttons as the way out.
Node PopUp(PopUpBase& popUp, std::string title, Handler<> onClose, Nodes children) {
  return Dialog(std::move(title), std::move(onClose), std::move(children))
      .Part("Pane", Node().Bind(popUp.pane))
      .Hidden();
}

Node Message(MessagePopUp& popUp) {
  return Column({Label().FontSize(theme::kHeadingSize).Stretch().Bind(popUp.showText)}).Pad({0, 24});
}

// The button's text is bound as well as its action, so the label given here is only the default
// that a caller of the panel may replace.
Node MessageBox() {
  return Widget<PopUpPanel>("PopUpPanel", [](PopUpPanel& popUp) {
    return PopUp(
        popUp, "提示", {},
        {Message(popUp),
         PrimaryButton("CloseButton", "确定", {popUp, &PopUpPanel::CloseButton}).Width(320).Bind(popUp.buttonText)});
  });
}

Node PictureBox() {
  return Widget<PopItemUpPanel>("PopItemUpPanel", [](PopItemUpPanel& popUp) {
    return PopUp(popUp, "提示", {},
                 {Picture().Size(480, 280).Bind(popUp.carImg), Message(popUp),
                  PrimaryButton("CloseButton", "确定", {popUp, &PopItemUpPanel::CloseButton})
                      .Width(320)
                      .Bind(popUp.buttonText)});
  });
}

Node QuestionBox() {
  return Widget<PopUpTwoButtonPanel>("PopUpTwoButtonPanel", [](PopUpTwoButtonPanel& popUp) {
    return PopUp(
        popUp, "提示", {},
        {Message(popUp), Row({SecondaryButton("CloseButton", "取消", {popUp, &PopUpTwoButtonPanel::CloseButton})
                                  .Grow()
                                  .Bind(popUp.closeButtonText),
                              PrimaryButton("OKButton", "确定", {popUp, &PopUpTwoButtonPanel::OKButton})
                                  .Grow()
                                  .Bind(popUp.okButtonText)})});
  });
}

// T must derive from TopUpPopUp, whose CloseButton is used for all three shops, and must have the
// countText and videoButton fields that are bound below.
template <class T>
Node TopUp(std::string name, std::string title, Sprite icon, std::string hint) {
  // The texts are moved into the lambda, which then owns them, because the description can run
  // after this function has returned.
  return Widget<T>(
      std::move(name), [title = std::move(title), icon = std::move(icon), hint = std::move(hint)](T& popUp) {
        // Title and hint are copied here, not moved, so the description can be run again with its
        // texts intact.
        return PopUp(popUp, title, {popUp, &TopUpPopUp::CloseButton},
                     {Tile({Row({Icon(icon, 180), Display().Tint(theme::kGold).Bind(popUp.countText)}), Caption(hint)})
                          .Pad(theme::kPadding),
                      RewardedVideoButton("观看视频免费获得").Bind(popUp.videoButton)});
      });
}

/// A white flash over the whole screen, which presses pass through.
Node ScreenFlash() {
  return Widget<LightShakePopup>("LightShakePopup", [](LightShakePopup& popUp) {
    return Box().Fill().Background(kWhite).Bind(popUp.lightShake);
  }).Fill().PassThrough().Hidden();
}

}  // namespace

// Adds a new canvas on each call without looking for an earlier one. As the canvas outlives its
// scene, a caller that may run twice must test PublicCanvas::Exists() first, as the demo pages do.
PublicCanvas& AddPublicCanvas(SceneBuilder& scene) {
  GameObject& root = scene.Add("PublicCanvas");
  AddCanvas(root, kPopUpOrder);
  root.Add<KeepAcrossScenesBehaviour>();
  auto& canvas = root.Add<PublicCanvas>();
  TopUp<CoinShopPopUp>("CoinShopPopUp", "获取金币", "coin", "车库里的纪念收藏").Bind(canvas.coinShopPopUp).Build(root);
  TopUp<KeyShopPopUp>("KeyShopPopUp", "获取钥匙", "key", "钥匙可以开启至尊卡包，也能在失败时复活")
      .Bind(canvas.keyShopPopUp)
      .Build(root);
  TopUp<BuyEnergyPopUp>("BuyEnergyPopUp", "补充能量", "energy", "每次出发都要消耗能量，它也会随时间恢复")
      .Bind(canvas.buyEnergyPopUp)
      .Build(root);
  // From here on the order is the stacking: the plain message comes after the picture, question
  // and card pop-ups so that it can be read over them, then the flash, and last the advert
  // overlays, which cover everything else on this canvas.
  PictureBox().Bind(canvas.popItemUpPanel).Build(root);
  QuestionBox().Bind(canvas.popUpTwoButtonPanel).Build(root);
  AddPaintingCardPopUp(root, canvas);
  MessageBox().Bind(canvas.popUpPanel).Build(root);
  ScreenFlash().Bind(canvas.lightShakePopup).Build(root);
  for (const Node& overlay : AdvertOverlays(canvas)) overlay.Build(root);
  return canvas;
}

}  // namespace carbox::content
