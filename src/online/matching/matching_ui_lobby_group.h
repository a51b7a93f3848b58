#pragma once

#include "online/matching/matching_ui_base.h"

namespace carbox {

/// One row of the lobby's room list.
class MatchingUI_RoomRect : public Component {
 public:
  net::RoomInfo info;

  void Init(net::RoomInfo room, std::function<void(const net::RoomInfo&)> cb);
  void Select(bool sel);
};

/// The first page of the room interface: the player-made rooms, and creating, finding and joining one.
class MatchingUI_LobbyGroup : public MatchingUI_Base {
 public:
  using MatchingUI_Base::Init;
  using Mode = MatchingUtils::Mode;

  Prefab roomRect;
  Mode mode = Mode::All;
  std::optional<net::RoomInfo> info;
  std::vector<net::RoomInfo> rooms;
  std::string roomID;
  Mode createMode = Mode::Free;
  std::string modeMap = "Map_1";
  float cdCount = 0;

  void JoinLobby();
  void FreshRoomList();
  void FreshJoinBtn();
  static int GetMaxPeople(Mode g);

  void Update() override;
  void OnReadyForMatchmaking() override;
  void OnRoomList(const std::vector<net::RoomInfo>& list) override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(net::Refusal reason) override;
  void OnJoinRoomFailed(net::Refusal reason) override;
  void OnJoinRandomFailed(net::Refusal reason) override;
  void OnDisconnected(net::DisconnectCause cause) override;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;

 private:
  Routine JoinLobbyRoutine();
  void SetMode(Mode chosen);
  void OpenCreatePanel();
  void CreateRoom();
  void JoinSelected();
  void CheckPassword();
  void RandomJoin();
  void Search();
  void Hint(const std::string& text);
  void Mask(bool shown);

  bool checkingPassword = false;  ///< the lock panel's join is under way
  bool unreachable = false;       ///< the last try to reach the server failed
};

}  // namespace carbox
