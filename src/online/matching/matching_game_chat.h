#pragma once

#include "engine/net/network_view.h"
#include "online/matching/chat_panel.h"

namespace carbox {

/// The chat of an online game scene: a one-line preview with a red dot until it is opened. It also lists the room's
/// networked cars.
class Matching_GameChat : public ChatPanel {
 public:
  using MatchingUI_Base::Init;

  static inline Ref<Matching_GameChat> ins;
  bool openRect = false;
  std::vector<Ref<net::NetworkView>> carViews;

  void RegCarViews(net::NetworkView& p);

  void Awake() override;
  void Update() override;
  void OnLeftRoom() override;
  /// The server is gone: a message, and the way back to the menu.
  void OnDisconnected(net::DisconnectCause cause) override;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;
  std::string_view EmojiForm() const override { return "/Img_Ingame/"; }
  bool InGame() const override { return true; }
};

}  // namespace carbox
