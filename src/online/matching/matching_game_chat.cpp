/*
 * Runs the chat inside a game scene by switching between a closed view with a preview and an open
 * one. Awake sets it up without a pager, Update keeps messages flowing, and leaving the room
 * closes the chat connection.
 */
#include "online/matching/matching_game_chat.h"

#include "engine/core/game_object.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/popups/pop_up_panel.h"

namespace carbox {

void Matching_GameChat::Awake() {
  // Outside a room the object switches itself off and ins is not set here.
  if (!net::Rooms().InRoom()) {
    Object().SetActive(false);
    return;
  }
  ins = *this;
  carViews.clear();
  // The base's Init fills dic and registers the buttons before it calls the Init below, whose Show
  // calls need dic.
  Init(nullptr);
}

void Matching_GameChat::Init(const std::vector<std::any>&) {
  StartChat();
  openRect = false;
  Show("R_TalkView", false);
  Show("RedPoint", false);
  Show("R_MsgRect", true);
  Show("R_MsgBtn", true);
}

void Matching_GameChat::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  RegChatButtons(btnFunc);
  btnFunc.emplace_back("R_MsgBtn", [this] {
    Show("R_TalkView", true);
    Show("R_MsgRect", false);
    Show("R_MsgBtn", false);
    Show("RedPoint", false);
    openRect = true;
  });
  btnFunc.emplace_back("R_CancelBtn", [this] {
    Show("R_TalkView", false);
    Show("R_MsgRect", true);
    Show("R_MsgBtn", true);
    openRect = false;
  });
}

void Matching_GameChat::RegCarViews(net::NetworkView& p) { carViews.emplace_back(p); }

void Matching_GameChat::Update() { cListener.Update(); }

void Matching_GameChat::OnLeftRoom() { cListener.Disconnect(); }

void Matching_GameChat::OnDisconnected(net::DisconnectCause cause) {
  // A disconnect that was asked for needs no message.
  if (cause == net::DisconnectCause::Requested) return;
  PopUpPanel::Show(
      cause == net::DisconnectCause::TooSlow ? "网络太慢，跟不上房间，连接已断开。\n请稍后再试。"
                                             : "与服务器的连接已断开，请稍后再试。",
      [] { GameSceneManager::EnterMenuScene(); }, "返回菜单");
}

}  // namespace carbox
