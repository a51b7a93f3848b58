/*
 * Runs a box opening from payment to revealed cards. A box unit takes the payment or the video
 * reward, hides the row of boxes and passes itself to the card pane, which draws and credits the
 * cards and then starts the reveal routine. The card pane's active flag is the shared state: while
 * it is set, no other box opens and Close does nothing, until OKButton clears it. Waits and tweens
 * run on real time, so the reveal does not depend on the game's time scale.
 */
#include "painting/cards/painting_card_pop_up.h"

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "foundation/canvas/public_canvas.h"
#include "foundation/utility/transform_util.h"
#include "painting/cards/painting_card_manager.h"
#include "painting/common/list_cells.h"
#include "services/analytics/kv_analyst.h"
#include "services/video/game_video_button.h"

namespace carbox {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHalfTurnSeconds = 0.5f;
constexpr float kSecondsBetweenCards = 1;

}  // namespace

PaintingCardPopUp* PaintingCardPopUp::Instance() { return PublicCanvas::Find(&PublicCanvas::paintingCardPopUp); }

void PaintingCardPopUp::Show() {
  if (auto* popUp = Instance()) popUp->ToShow();
}

void PaintingCardPopUp::ToShow() {
  Object().SetActive(true);
  if (IsOpening()) return;  // the cards being revealed stay on show
  boxPane->Show();
  getCardPane->Object().SetActive(false);
}

void PaintingCardPopUp::Close() {
  if (!IsOpening()) Object().SetActive(false);
}

bool PaintingCardPopUp::IsOpening() const { return getCardPane && getCardPane->Object().ActiveSelf(); }

void PaintingCardBoxPane::Show() {
  // A fade still running would switch the pane off when it completes, just after it was shown.
  fade.Kill();
  Object().SetActive(true);
  canvasGroup->alpha = 1;
}

void PaintingCardBoxPane::Hide() {
  fade.Kill();
  fade = tween::Fade(*canvasGroup, 0, kFadeSeconds).SetEase(Ease::OutSine).Unscaled().OnComplete([this] {
    Object().SetActive(false);
  });
}

void PaintingCardBoxUnit::Start() {
  if (boxData->bgSprite) bgImage->sprite = boxData->bgSprite;
  boxMark->sprite = boxData->boxSprite;
  nameText->SetText(boxData->showName);
  if (countText) countText->SetText(fmt::format("{}张卡片", boxData->cardCount));
  payText->SetText(FormatGrouped(boxData->payValue));
  if (boxData->priceData) payMark->sprite = boxData->priceData->sprite;
  Update();
}

void PaintingCardBoxUnit::Update() {
  const bool free = boxData->isFree();
  freePane->SetActive(free);
  buyPane->SetActive(!free);
  freeCDText->SetText(boxData->NextFreeTimeShow());
}

void PaintingCardBoxUnit::OnEnable() {
  if (videoButton) videoButton->videoSuccess.Subscribe(*this, &PaintingCardBoxUnit::VideoSuccess);
}

void PaintingCardBoxUnit::OnDisable() {
  if (videoButton) videoButton->videoSuccess.Unsubscribe(*this);
}

void PaintingCardBoxUnit::BuyButton() {
  const auto* popUp = PaintingCardPopUp::Instance();
  const auto* cards = PaintingCardManager::Instance();
  // These tests come before CheckAndPay because that call takes the payment: a box without cards,
  // or an opening under way, must be turned down first.
  if (!popUp || popUp->IsOpening() || !cards || !cards->HasCards(*boxData)) return;
  if (!boxData->priceData || !boxData->priceData->CheckAndPay(boxData->payValue)) return;
  GetCard();
  KVAnalyst::Event("GetPaintingCardBox", "Pay" + boxData->showName);
}

void PaintingCardBoxUnit::VideoSuccess() {
  const auto* popUp = PaintingCardPopUp::Instance();
  // Tested again here, since another opening or the cool-down may have begun while the video
  // played.
  if (!popUp || popUp->IsOpening() || !boxData->isFree()) return;
  // Started before the draw, so a second success event finds the box no longer free.
  boxData->SetNextFreeTime();
  GetCard();
  KVAnalyst::Event("GetPaintingCardBox", "FreeVideo" + boxData->showName);
}

void PaintingCardBoxUnit::GetCard() {
  auto* popUp = PaintingCardPopUp::Instance();
  if (!popUp) return;
  popUp->boxPane->Hide();
  popUp->getCardPane->Show(*this);
}

// Draws are independent, so one opening can hold the same kind twice. The column count is half the
// cards, rounded up: 6 cards give 3 columns, 5 also give 3, and an empty draw still gets 1.
void PaintingGetCardPane::Show(PaintingCardBoxUnit& boxUnit) {
  Object().SetActive(true);
  okButton->SetActive(false);
  fastButton->SetActive(false);
  grid->SetLocalScale(kZero);  // unseen, but keeping its place, where the box flies to
  box->Object().SetActive(true);
  box->color = kWhite;
  box->sprite = boxUnit.boxData->boxSprite;
  box->Object().SetPosition(boxUnit.boxMark->Object().Position());
  box->Object().SetLocalScale(kOne);

  // The cards are the player's from here on, whatever becomes of the reveal: they are stored with the payment.
  TransformUtil::RemoveAllChildren(*grid);
  unitList.clear();
  const auto* cards = PaintingCardManager::Instance();
  for (int i = 0; cards && i < boxUnit.boxData->cardCount; ++i) {
    auto card = cards->GetRandomCardData(*boxUnit.boxData);
    if (!card) break;
    card->AddCount(1);
    auto& unit = *AddCell(*grid, unitClone).Get<PaintingCardUnit>();
    unit.Init(std::move(card));
    unitList.emplace_back(unit);
  }
  // Two even rows.
  if (auto* layout = grid->Get<ui::GridLayout>())
    layout->SetConstraint(ui::GridLayout::Constraint::FixedColumns,
                          std::max(1, static_cast<int>(unitList.size() + 1) / 2));
  // An earlier reveal has to stop first, or two routines would move the same box and grid.
  StopRoutine(revealing);
  revealing = StartRoutine(Reveal());
}

// The box waits 0.5 s, flies for 1 s and rests for 0.2 s. Its fade is then delayed by 0.5 s, the
// time that the grid takes to grow.
Routine PaintingGetCardPane::Reveal() {
  co_await RealSeconds(0.5f);
  auto& boxObject = box->Object();
  tween::Scale(boxObject, Vec3(1.5f), 1).SetEase(Ease::InSine).Unscaled();
  Tween move = tween::Move(boxObject, grid->Position(), 1).SetEase(Ease::InOutSine).Unscaled();
  while (move.IsPlaying()) co_await EndOfFrame();
  co_await RealSeconds(0.2f);

  tween::Fade(*box, 0, 0.5f).Delay(0.5f).SetEase(Ease::OutSine).Unscaled();
  grid->SetLocalScale(kZero);
  grid->SetActive(true);
  Tween grow = tween::Scale(*grid, kOne, 0.5f).SetEase(Ease::OutBack).Unscaled();
  while (grow.IsPlaying()) co_await EndOfFrame();

  fastButton->SetActive(true);
  // A flip is two halves of 0.5 s, as long as the gap between cards, so one card is about open
  // when the next starts to turn.
  for (const auto& unit : unitList) {
    if (unit) unit->OpenAnimation();
    co_await RealSeconds(kSecondsBetweenCards);
  }
  fastButton->SetActive(false);
  okButton->SetActive(true);
}

// Jumps to the end state of Reveal. The button appears once the grid has grown, but the box may
// still be fading for another half second, so it is switched off here.
void PaintingGetCardPane::FastButton() {
  StopRoutine(revealing);
  for (const auto& unit : unitList)
    if (unit) unit->FastAnimationFinish();
  box->Object().SetActive(false);
  grid->SetLocalScale(kOne);
  grid->SetActive(true);
  fastButton->SetActive(false);
  okButton->SetActive(true);
}

void PaintingGetCardPane::OKButton() {
  StopRoutine(revealing);
  Object().SetActive(false);
  // Hide left the row transparent and inactive; Show undoes both, and also stops a fade that has
  // not finished.
  if (auto* popUp = PaintingCardPopUp::Instance()) popUp->boxPane->Show();
}

void PaintingCardUnit::Init(std::shared_ptr<PaintingCardData> card) {
  cardData = std::move(card);
  cardMark->sprite = cardData->sprite;
  nameText->SetText(cardData->showName);
  nameText->Object().SetActive(false);
  backImage->SetActive(true);
  Object().SetLocalScale(kOne);
}

void PaintingCardUnit::GetCard() {
  backImage->SetActive(false);
  nameText->Object().SetActive(true);
}

// The back picture is itself the record of the turn; no separate flag has to be kept in step.
bool PaintingCardUnit::IsRevealed() const { return !backImage->ActiveSelf(); }

void PaintingCardUnit::OpenAnimation() {
  StopRoutine(flipping);
  flipping = StartRoutine(Flip());
}

// Turned about its upright axis: it narrows to an edge, shows its face, and widens again.
Routine PaintingCardUnit::Flip() {
  turn = tween::Scale(Object(), Vec3(0, 1, 1), kHalfTurnSeconds).SetEase(Ease::InSine).Unscaled();
  while (turn.IsPlaying()) co_await EndOfFrame();
  // The face is swapped in at zero width, where the change cannot be seen.
  GetCard();
  turn = tween::Scale(Object(), kOne, kHalfTurnSeconds).SetEase(Ease::OutSine).Unscaled();
  while (turn.IsPlaying()) co_await EndOfFrame();
}

void PaintingCardUnit::FastAnimationFinish() {
  // The routine stops before its tween is killed. Left running, it would take the first half as
  // finished and start the second.
  StopRoutine(flipping);
  turn.Kill();
  GetCard();
  // A killed tween leaves the card at a partial width, so full scale is set by hand. A card
  // already open is unchanged by this.
  Object().SetLocalScale(kOne);
}

}  // namespace carbox
