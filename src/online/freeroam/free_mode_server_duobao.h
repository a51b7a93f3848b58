#pragma once

#include "engine/math/random.h"
#include "engine/net/room_client.h"

namespace carbox {

/// The keys of the air drop's room and player properties.
namespace DuobaoKeys {
inline constexpr const char *ing = "Duobao_ing", *actCD = "Duobao_ActCD", *readyTime = "Duobao_ReadyTime",
                            *inGame = "Duobao_InGame", *takeTime = "Duobao_TakeTime", *startCD = "Duobao_StartCD",
                            *endCD = "Duobao_EndCD", *kickout = "Kickout", *join = "JoinDuobao",
                            *ownDes = "Duobao_OwnDes", *died = "Duobao_died", *reward = "Duobao_Reward";
}

/// The winner's settlement: 2 keys for each rival on top of 5, up to 15, and 1000 money for each rival on top of 10000.
std::string WinnerReward(int rivals);
/// What every other contestant gets: 2 cards and 5000 money.
std::string ParticipantReward();
/// The index of the drop point among `count`: the last one is never used.
int DropPointIndex(int count, Random& random);

/// Runs the air drop on the operator: the ready phase, the crate, the contest and the settlement.
class FreeMode_Server_Duobao : public net::RoomCallbacks {
 public:
  bool doAct = false;
  int readyCD = 0, takeCD = 0, gameCD = 0;
  Ref<GameObject> des;
  RoutineId takeCor = 0;

  void Init(int ready, int game, int take);
  void TakeCD();
  void GameCDCB();
  void GameOver();

  void OnPlayerLeft(const net::Player& player) override;
  void OnPlayerEntered(const net::Player& player) override;

 private:
  Routine ReadyCd();
  Routine TakeCDCor();
  Routine GameCD();
  std::vector<const net::Player*> PlayersWith(const char* key) const;

  RoutineId readyCor = 0, gameCor = 0;
};

}  // namespace carbox
