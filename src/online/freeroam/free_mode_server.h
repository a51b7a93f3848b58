#pragma once

#include "online/freeroam/free_mode_server_duobao.h"
#include "online/matching/matching_ui_base.h"

namespace carbox {

/// Whether this game runs as the operator client, which opens the free-roam room and runs its air drop.
bool IsOperatorClient();

/// The operator's first panel: connects, creates the free-roam room "ServerRm" and follows it into the online scene.
class FreeMode_Server : public MatchingUI_Base {
 public:
  using MatchingUI_Base::Init;

  void Start() override;
  void OnReadyForMatchmaking() override;
  void OnJoinedLobby() override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(net::Refusal reason) override;
  void OnDisconnected(net::DisconnectCause cause) override;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;

 private:
  void CreateRoom();
  void Status(const std::string& text);
  bool creating = false;
};

/// The operator's panel in the online scene: counts down to the next air drop, edits the phase times, takes the master
/// role back and sends everyone to the menu.
class FreeMode_ServerInGame : public MatchingUI_Base {
 public:
  using MatchingUI_Base::Init;

  bool isInit = false;
  float Duobao_ActCD = 0;
  int Duobao_readyTime = 0, Duobao_TakeTime = 0, Duobao_gameTime = 0;
  Ref<FreeMode_Server_Duobao> duobao;

  void Start() override;
  void Update() override;
  void OnDisconnected(net::DisconnectCause cause) override;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;

 private:
  void Edit(const char* input, const char* preference, const char* failure, const std::function<void(int)>& apply);
  bool stopped = false;  ///< the exit button stops further events
};

/// An integer as the operator typed it: optional sign and surrounding white space.
std::optional<int> ParseOperatorNumber(std::string_view text);

}  // namespace carbox
