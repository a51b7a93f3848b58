#pragma once

#include <any>

#include "engine/net/room_client.h"
#include "engine/ui/sprite.h"

namespace carbox {

class PlayerController;

enum class FreeMode_Duobao_Status { None, Ready, InGame };

/// What a settlement text pays: kind 1 is the winner's keys and money, kind 2 cards and money.
struct DuobaoPrize {
  int kind = 0, count = 0, money = 0;
};
/// None for a text that is not three whole numbers of a known kind, each in a sensible range.
std::optional<DuobaoPrize> ParsePrize(std::string_view text);

/// The air drop on a car: on its own client the sign-up, the contest screens and the payout; elsewhere the holder's
/// marker; on the master the rule that ramming the holder takes the crate.
class FreeMode_Car_Duobao : public net::RoomCallbacks {
 public:
  FreeMode_Duobao_Status fds = FreeMode_Duobao_Status::None;
  bool ownDes = false;
  net::Actor ctrPlayer = 0;
  Ref<GameObject> duobaoActCDui, duobaoUI, inGameUI, noJoinUI;
  Ref<GameObject> baoxiang_Ani;
  ui::Sprite oriIcon, getIcon;
  float hitCD = 0;

  void Init();
  void GetDes();
  void GameOver();
  void CleanActUI();
  void OnHitPlayer(PlayerController& ctr);

  void Update() override;

 private:
  Routine UpdateCor();
  bool SyncData() const;
  void MineCar();
  void OtherCar();
  void Payout(const std::string& text);
  void ShowMarker(bool shown);
  /// The holder's car shows the crate on the minimap.
  void SetMapIcon(bool holding);
  void ShowNotice(const std::string& text);
  /// A pop-up lies over the chat and the level's panels, under the pause panel; a label just over the driving controls.
  GameObject* Screen(const char* resource, const std::vector<std::any>& objs = {}, bool popUp = true);
  const net::Properties& Owner() const { return net::Rooms().PropertiesOf(ctrPlayer); }
  bool IsMine() const { return ctrPlayer == net::Rooms().LocalActor(); }

  bool kickedOut = false;
};

}  // namespace carbox
