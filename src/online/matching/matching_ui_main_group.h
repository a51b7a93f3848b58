#pragma once

#include "engine/math/random.h"
#include "online/matching/matching_ui_base.h"

namespace carbox {

/// The online entry pane: the player's short id and nickname, the three mode buttons of which the third joins the
/// free-roam room, and the control that opens the room lobby.
class MatchingUI_MainGroup : public net::RoomCallbacks {
 public:
  NameMap dic;
  RoutineId hintCor = 0;
  Ref<GameObject> roomUI;  ///< the room lobby, while it is open; the pane does nothing meanwhile

  void OnEnable() override;
  void Update() override;

  void OnReadyForMatchmaking() override;
  void OnJoinedLobby() override;
  void OnRoomList(const std::vector<net::RoomInfo>& rooms) override;
  void OnRoomListFailed(net::Refusal reason) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(net::Refusal reason) override;
  void OnDisconnected(net::DisconnectCause cause) override;

 private:
  GameObject* Find(std::string_view name) const;
  bool Busy() const { return static_cast<bool>(roomUI); }
  void FreeRoamJoin();
  void OpenLobby();
  void Fail(std::string hint);
  Routine Hint(std::string text);

  bool joining = false;  ///< between M_Model_3 and the room
};

/// Makes the 4-character short id: digits, upper-case or lower-case letters, all of one kind.
std::string MakeShortId(Random& random);

}  // namespace carbox
