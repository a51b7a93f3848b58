#pragma once

#include "engine/ui/sprite.h"
#include "online/matching/chat_panel.h"

namespace carbox {

/// One of the room page's 16 player slots.
class MatchingUI_PeopleRect : public Component {
 public:
  ui::Sprite readyImg;
  std::optional<net::Player> player;

  void Init(const net::Player* shown);
};

/// The second page of the room interface: the players, readiness, removal, the start, and the room chat.
class MatchingUI_RoomGroup : public ChatPanel {
 public:
  using MatchingUI_Base::Init;
  static constexpr int kSlots = 16;

  std::vector<ui::Sprite> btnImg;  ///< the confirm button's fill: 0 for "开始" and "取消准备", 1 for "准备"

  void FreshPlayerUI();
  void FreshBtn();

  void Update() override;
  void OnMasterChanged() override;
  void OnPlayerEntered(const net::Player& player) override;
  void OnPlayerLeft(const net::Player& player) override;
  void OnPlayerPropertiesChanged(const net::Player& player) override;
  void OnLeftRoom() override;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;
  std::string_view EmojiForm() const override { return "/Img/"; }

 private:
  void Confirm();
  bool leaving = false;
};

}  // namespace carbox
