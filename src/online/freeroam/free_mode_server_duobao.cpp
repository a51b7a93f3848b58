/*
 * Drives one air drop as a chain of coroutines: Init starts ReadyCd, which drops the crate and
 * starts TakeCDCor; the crate's callback GameCDCB replaces that with GameCD, which writes the
 * rewards. GameOver closes the event on each way out. Progress is kept in room and player
 * properties, rewritten once a second during a countdown. The key inGame serves twice, as a room
 * flag for a running contest and as a player flag for a contestant.
 */
#include "online/freeroam/free_mode_server_duobao.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "modes/levels/level_data_manager.h"
#include "online/freeroam/free_mode_des_duobao.h"
#include "online/freeroam/log_controller.h"
#include "online/online_resources.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

using namespace DuobaoKeys;

constexpr int kLeastContestants = 3;
constexpr float kDropHeight = 100;  ///< m above the point

std::string Hour() { return std::to_string(Clock::Local().hour); }

void Log2(const std::string& text) {
  Log::Info("{}", text);
  LogController::AppendFreeOnlineActivityLog(text);
}

}  // namespace

// Only the middle field is capped: 2 rivals give "1,9,12000", 5 give "1,15,15000" and 6 give
// "1,15,16000".
std::string WinnerReward(int rivals) {
  return fmt::format("1,{},{}", std::clamp(2 * rivals + 5, 0, 15), 10000 + 1000 * rivals);
}

std::string ParticipantReward() { return "2,2,5000"; }

// A count of 0 or 1 skips the draw, since Range would get a negative or empty span; index 0 may
// then name no child.
int DropPointIndex(int count, Random& random) { return count <= 1 ? 0 : random.Range(0, count - 1); }

// The pointers lead into the room client's player list, so don't hold them across a co_await,
// where players may leave.
std::vector<const net::Player*> FreeMode_Server_Duobao::PlayersWith(const char* key) const {
  std::vector<const net::Player*> found;
  for (const net::Player& player : net::Rooms().Players())
    if (player.properties.Flag(key)) found.push_back(&player);
  return found;
}

// The arguments come as ready, game, take, though the phases run ready, take, game; all are ints,
// so a swap would compile. During a running event the call does nothing.
void FreeMode_Server_Duobao::Init(int ready, int game, int take) {
  if (doAct) return;
  KVAnalyst::Event("ActivityBegin", Hour());
  LogController::AppendFreeOnlineActivityLog("开始活动准备阶段     " + LogController::FullTime());
  readyCD = ready;
  gameCD = game;
  takeCD = take;
  doAct = true;
  net::RoomClient& rooms = net::Rooms();
  rooms.SetRoomProperty(ing, true);
  rooms.SetRoomProperty(readyTime, readyCD);
  rooms.SetRoomProperty(inGame, false);
  rooms.SetRoomProperty(takeTime, 0);
  rooms.SetRoomProperty(startCD, false);
  rooms.SetRoomProperty(endCD, 0);
  readyCor = StartRoutine(ReadyCd());
}

Routine FreeMode_Server_Duobao::ReadyCd() {
  while (readyCD > 0) {
    co_await Seconds(1);
    --readyCD;
    net::Rooms().SetRoomProperty(readyTime, readyCD);
  }
  Log2("准备阶段倒计时完成");
  net::Rooms().SetRoomProperty(readyTime, 0);
  const std::vector<const net::Player*> signedUp = PlayersWith(join);
  const int count = static_cast<int>(signedUp.size());
  KVAnalyst::Event("ActivityPlayerCount", std::to_string(count));
  LogController::AppendFreeOnlineActivityLog(
      fmt::format("活动参与人数 ：{}   \n当前房间总人数{}", count, net::Rooms().Players().size()));
  std::vector<net::Actor> actors;
  for (const net::Player* player : signedUp) actors.push_back(player->actor);
  // Too few sign-ups: the event is closed first, then those players are marked died, and no crate
  // is made.
  if (count < kLeastContestants) {
    GameOver();
    for (const net::Actor actor : actors) net::Rooms().SetPlayerProperty(actor, died, true);
    co_return;
  }
  // Sign-up turns into taking part. The player flags come before the room flag, because
  // OnPlayerLeft acts on the room flag and then counts the flagged players.
  for (const net::Actor actor : actors) {
    net::Rooms().SetPlayerProperty(actor, join, false);
    net::Rooms().SetPlayerProperty(actor, inGame, true);
  }
  net::Rooms().SetRoomProperty(inGame, true);

  // The drop points are the children of the level unit's last child. If any of these is missing,
  // index is 0 and the crate appears 100 m above the origin.
  GameObject* unit = LevelUnitController::Exists() ? &LevelUnitController::Instance()->Object() : nullptr;
  GameObject* points = unit && unit->ChildCount() > 0 ? unit->Child(unit->ChildCount() - 1) : nullptr;
  const int index = points ? DropPointIndex(points->ChildCount(), Random::Global()) : 0;
  GameObject* point = points ? points->Child(index) : nullptr;
  Log::Info("空投生成点的编号     {}", index);
  LogController::AppendFreeOnlineActivityLog(
      fmt::format("空投生成点的编号     {}  空投名：  {}", index, point ? point->Name() : ""));
  const Vec3 place = (point ? point->Position() : kZero) + kUp * kDropHeight;
  // The callback is what cuts the take phase short. If no crate could be made, TakeCD still runs
  // and its countdown ends the event.
  if (GameObject* crate = net::Rooms().Instantiate(std::string(online::kCratePrefab), place, kIdentity)) {
    des = *crate;
    if (auto* component = crate->Get<FreeMode_Des_Duobao>()) component->Init([this] { GameCDCB(); });
  }
  TakeCD();
}

void FreeMode_Server_Duobao::TakeCD() {
  net::Rooms().SetRoomProperty(takeTime, takeCD);
  takeCor = StartRoutine(TakeCDCor());
}

Routine FreeMode_Server_Duobao::TakeCDCor() {
  LogController::AppendFreeOnlineActivityLog("空投生成倒计时开始");
  while (takeCD > 0) {
    co_await Seconds(1);
    --takeCD;
    net::Rooms().SetRoomProperty(takeTime, takeCD);
  }
  net::Rooms().SetRoomProperty(takeTime, 0);
  Log::Info("没人拿到空投,游戏结束");
  LogController::AppendFreeOnlineActivityLog("没人拿到空投,游戏结束     " + LogController::FullTime());
  std::vector<net::Actor> contestants;
  for (const net::Player* player : PlayersWith(inGame)) contestants.push_back(player->actor);
  GameOver();
  for (const net::Actor actor : contestants) net::Rooms().SetPlayerProperty(actor, died, true);
}

void FreeMode_Server_Duobao::GameCDCB() {
  // Without this stop TakeCDCor would count on to 0 and close the event as unclaimed in the middle
  // of the contest.
  StopRoutine(takeCor);
  net::Rooms().SetRoomProperty(endCD, gameCD);
  gameCor = StartRoutine(GameCD());
}

Routine FreeMode_Server_Duobao::GameCD() {
  LogController::AppendFreeOnlineActivityLog("空投游戏倒计时");
  while (gameCD > 0) {
    co_await Seconds(1);
    --gameCD;
    net::Rooms().SetRoomProperty(endCD, gameCD);
  }
  net::Rooms().SetRoomProperty(endCD, 0);
  Log2("空投游戏结束，开始空投活动的结算");
  const std::vector<const net::Player*> contestants = PlayersWith(inGame);
  const auto winner = std::find_if(contestants.begin(), contestants.end(),
                                   [](const net::Player* player) { return player->properties.Flag(ownDes); });
  // The comparison counts as 0 or 1: of 4 contestants with one owner, 3 are rivals and the winner
  // gets "1,11,13000". With no owner, everyone gets the participant's reward.
  const int rivals = static_cast<int>(contestants.size()) - (winner != contestants.end());
  std::string winnerName;
  for (const net::Player* player : contestants) {
    if (winner != contestants.end() && player == *winner) {
      winnerName = player->nickname;
      net::Rooms().SetPlayerProperty(player->actor, reward, WinnerReward(rivals));
      Log::Info("谁是赢家：  ！！！！！ {}", online::Printable(winnerName));
      continue;
    }
    net::Rooms().SetPlayerProperty(player->actor, reward, ParticipantReward());
    Log::Info("参与奖玩家：  ！！！！！ {}", online::Printable(player->nickname));
    LogController::AppendFreeOnlineActivityLog("参与奖玩家：  " + online::Printable(player->nickname));
  }
  if (winner != contestants.end()) LogController::AppendFreeOnlineActivityLog("赢家：  " + online::Printable(winnerName));
  KVAnalyst::Event("ActivityComplete", Hour());
  GameOver();
}

// Stops no routine itself: the phase routines call it when their countdown is over, and
// OnPlayerLeft stops them first. Clearing doAct lets Init start the next event; des is empty if no
// crate was made.
void FreeMode_Server_Duobao::GameOver() {
  net::Rooms().SetRoomProperty(inGame, false);
  net::Rooms().SetRoomProperty(ing, false);
  doAct = false;
  if (des) DestroyNow(*des);
  LogController::AppendFreeOnlineActivityLog("活动结束    " + LogController::FullTime());
}

void FreeMode_Server_Duobao::OnPlayerLeft(const net::Player& player) {
  Log2("离开玩家的昵称  ：  " + online::Printable(player.nickname));
  if (!net::Rooms().RoomProperties().Flag(inGame)) return;
  std::vector<const net::Player*> remaining = PlayersWith(inGame);
  // The list may still hold the leaver, who must not count as remaining or be picked as the new
  // owner.
  std::erase_if(remaining, [&](const net::Player* each) { return each->actor == player.actor; });
  if (remaining.empty()) {
    Log::Info("由于参与活动的所有玩家退出了房间，该次活动结束！！！！！！！！！！！！");
    StopRoutine(readyCor);
    StopRoutine(takeCor);
    StopRoutine(gameCor);
    return GameOver();
  }
  // A leaving owner passes ownDes to a random remaining contestant, so that GameCD can still find
  // a winner.
  if (!player.properties.Flag(ownDes)) return;
  net::Rooms().SetPlayerProperty(player.actor, ownDes, false);
  net::Rooms().SetPlayerProperty(Random::Global().Pick(remaining)->actor, ownDes, true);
}

void FreeMode_Server_Duobao::OnPlayerEntered(const net::Player& player) {
  LogController::AppendFreeOnlineActivityLog("加入玩家的昵称  ：  " + online::Printable(player.nickname));
}

}  // namespace carbox
