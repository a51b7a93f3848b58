/*
 * Holds the stations, the chosen one and the on/off state in a list component, to which the
 * control passes its power and volume input. CreateList fills `models` and `rows` side by side, so
 * that one index, currentIdx, serves both. The row buttons lead to PlayRadio; it and ToggleRadio
 * both end in SetOn, which redraws the control. Events of the listed players arrive at
 * UpdateState, which writes the status text for the chosen one alone.
 */
#include "world/environment/radio_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "foundation/utility/transform_util.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {

void RadioController::Start() {
  radioListControllerComp = radioListController->Get<RadioListController>();
  // The list begins closed, but the power button needs its stations at once.
  if (radioListController->ActiveSelf()) return;
  radioListController->SetActive(true);
  radioListControllerComp->CreateList();
  radioListControllerComp->Close();
}

void RadioController::ToggleRadio() {
  if (radioListControllerComp) radioListControllerComp->ToggleRadio();
}

void RadioController::ToggleChannel() { radioListController->SetActive(!radioListController->ActiveSelf()); }

void RadioController::OnVolumeChanged(float value) {
  if (RadioPlayer* player = radioListControllerComp ? radioListControllerComp->currentPlayer() : nullptr)
    player->volume = value;
}

void RadioListController::Awake() {
  radioController = Object().GetInParent<RadioController>();
  Manager = GameObject::FindFirst<RadioManager>();
  // Each providersReady event rebuilds the list from what the manager holds by then.
  if (Manager) Manager->providersReady.Subscribe(*this, &RadioListController::CreateList);
}

void RadioListController::CreateList() {
  TransformUtil::RemoveAllChildren(*rootList);
  rows.clear();
  models = Manager ? Manager->PlayersByName() : decltype(models)();
  Log::Info("models = {}", models.size());
  for (int index = 0; index < std::ssize(models); ++index) {
    RadioPlayer& player = *models[index];
    for (auto* event : {&player.playbackStarted, &player.playbackEnded, &player.audioStarted, &player.audioStalled}) {
      // CreateList runs more than once, so a player may still be subscribed from an earlier pass;
      // without this step one event could reach UpdateState several times.
      event->Unsubscribe(*this);
      event->Subscribe(*this, &RadioListController::UpdateState);
    }
    RadioListItem& row = *Instantiate(radioItemPrefab, rootList.Get()).Get<RadioListItem>();
    row.Init(player);
    // The index is captured by value and stays right because `rows` and `models` are rebuilt
    // together.
    row.play->onClick.Subscribe(*this, [this, index] { PlayRadio(index); });
    rows.emplace_back(row);
  }
  MarkChosen();
}

void RadioListController::MarkChosen() {
  for (int index = 0; index < std::ssize(rows); ++index)
    if (RadioListItem* row = rows[index].Get()) {
      if (row->mark) row->mark->SetActive(index == currentIdx);
      if (row->title) row->title->color = index == currentIdx ? ui::theme::kAccent : ui::theme::kText;
    }
}

RadioPlayer* RadioListController::currentPlayer() const {
  return currentIdx >= 0 && currentIdx < std::ssize(models) ? models[currentIdx].Get() : nullptr;
}

bool RadioListController::isPlayback() const { return currentPlayer() && currentPlayer()->IsPlayback(); }

void RadioListController::PlayRadio(int index) {
  if (index < 0 || index >= std::ssize(models)) return;
  if (RadioPlayer* player = currentPlayer()) player->Stop();
  currentIdx = index;
  currentPlayer()->Play();
  SetOn(true);
  KVAnalyst::EventAddTime("PlayRadio");
}

// isOn is the switch and isPlayback the sound, and the two can differ. Switched on with a dead
// station, true == false fails and IsDead holds, so PlayOrStop is skipped and the switch alone
// flips to off. Switched off with nothing playing, false == false lets PlayOrStop run.
void RadioListController::ToggleRadio() {
  if (models.empty()) return;
  if (!currentPlayer()) currentIdx = Random::Global().Range(0, static_cast<int>(models.size()));
  // A station that has died has stopped by itself; turning the radio off must not start it again.
  if (isOn == isPlayback() || !currentPlayer()->IsDead()) currentPlayer()->PlayOrStop();
  SetOn(!isOn);
}

void RadioListController::Stop() {
  if (RadioPlayer* player = currentPlayer()) {
    player->Stop();
    UpdateState(player->Station());
  }
}

// Needs a chosen station, since currentPlayer is used unchecked; both callers see to that first.
// As an index, `on` picks 0 for off and 1 for on.
void RadioListController::SetOn(bool on) {
  isOn = on;
  radioController->volumeSlider->SetValue(currentPlayer()->volume);
  radioController->stateImg->sprite = radioController->stateSP[on];
  radioController->radioImg->sprite = radioController->radioSP[on];
  radioController->switchTitle->SetText(currentPlayer()->Station().name);
  MarkChosen();
}

void RadioListController::Update() {
  if (Time::Scale() <= Time::kPausedScale) Close();
}

void RadioListController::UpdateState(const RadioStation& station) {
  const RadioPlayer* player = currentPlayer();
  // Stations are told apart by address, so events of the others are dropped here.
  if (!player || &station != &player->Station()) return;
  Log::Info("currentPlayer.isAudioPlaying = {}", player->IsAudioPlaying());
  Log::Info("currentPlayer.isBuffering = {}", player->IsBuffering());
  Log::Info("currentPlayer.isPlayback = {}", player->IsPlayback());
  // The order decides when several states hold at once: buffering wins over playback.
  radioController->stateTitle->SetText(player->IsBuffering()  ? "正在接收"
                                       : player->IsPlayback() ? "播放中"
                                       : player->IsDead()     ? "无信号"
                                                              : "电台");
}

void RadioListItem::Init(const RadioPlayer& player) { title->SetText(player.Station().name); }

}  // namespace carbox
