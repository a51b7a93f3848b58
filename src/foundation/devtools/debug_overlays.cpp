/*
 * Builds scene buttons and a frame time label on overlay canvases of their own, and holds small
 * debug actions for the wallet, a label and touch logging.
 */
#include "foundation/devtools/debug_overlays.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "foundation/wallet/player_data_manager.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "painting/cards/painting_card_manager.h"

namespace carbox {
namespace {

constexpr int kOverlayOrder = 5000;

GameObject& AddOverlayCanvas(GameObject& parent) {
  GameObject& canvas = parent.AddChild("Overlay");
  ui::AddCanvas(canvas, kOverlayOrder);
  return canvas;
}

}  // namespace

void TestMenu::ToScene(std::string_view sceneName) { Scenes::Load(sceneName); }

void SceneSwitchMenu::Start() {
  // The canvas is a child of this object, so it outlives a scene change too, and the buttons'
  // captured `this` stays valid.
  KeepAcrossScenes(Object());
  GameObject& canvas = AddOverlayCanvas(Object());
  for (const auto& [corner, sceneName] : entries)
    ui::SecondaryButton(sceneName, sceneName, [this, name = sceneName] { ToScene(name); })
        .Size(200, 70)
        .Pad(0)
        .FontSize(16)
        .At(ui::Anchor::TopLeft, {corner.x, -corner.y})
        .Build(canvas);
}

void FPSDisplay::Start() {
  constexpr float kHeight = ui::Canvas::kReferenceSize.y * 0.02f;
  ui::Label()
      .FontSize(kHeight)
      .Tint(kWhite)
      .TextShadow()
      .At(ui::Anchor::TopLeft)
      .Bind(label)
      .Build(AddOverlayCanvas(Object()));
}

void FPSDisplay::Update() {
  // Each frame moves a tenth of the way to the newest time: from 20 ms, one frame of 120 ms gives
  // 30 ms. The value climbs from 0 over the first frames.
  deltaTime = Lerp(deltaTime, Time::RealDelta(), 0.1f);
  if (deltaTime > 0)
    label->SetText(fmt::format("{} ms ({} fps)", FormatFixed(deltaTime * 1000, 1), FormatFixed(1 / deltaTime)));
}

void DebugAddButton::TouchButton() {
  PlayerDataManager::AddMoney(100000);
  PlayerDataManager::AddKey(100);
  PlayerEnergyDataManager::AddPlayerEnergy(10);
  if (auto* cards = PaintingCardManager::Instance()) cards->AddAllCard(20);
}

void TestTextCanvas::SetText(std::string_view show) {
  if (text) text->SetText(show);
}

void BBtouch::Update() {
  if (!Input::Touch().pressed) return;
  // Cleared only on a new press, so the hits stay readable until then; a press that hits nothing
  // leaves the list empty.
  results.clear();
  for (GameObject* hit = ui::HitTest(Input::Touch().position); hit; hit = hit->Parent()) {
    results.emplace_back(hit);
    Log::Info(hit->Name());
  }
}

}  // namespace carbox
