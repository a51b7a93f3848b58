#pragma once

#include "engine/animation/tween.h"
#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "painting/cards/painting_card_data.h"

namespace carbox {

class GameVideoButton;
class PaintingCardBoxPane;
class PaintingCardBoxUnit;
class PaintingGetCardPane;

/// The pop-up of the card boxes, on the public canvas so that any scene can sell cards.
class PaintingCardPopUp : public Component {
 public:
  Ref<PaintingCardBoxPane> boxPane;
  Ref<PaintingGetCardPane> getCardPane;

  /// None without a public canvas.
  static PaintingCardPopUp* Instance();
  /// Opens it, when there is one.
  static void Show();

  void ToShow();
  void Close();
  /// While cards are being revealed, no other box opens.
  bool IsOpening() const;
};

/// The row of boxes. It fades out while a box opens.
class PaintingCardBoxPane : public Component {
 public:
  Ref<ui::CanvasGroup> canvasGroup;

  void Show();
  void Hide();

 private:
  Tween fade;
};

/// One box: bought, or opened for a video once its cool-down has passed.
class PaintingCardBoxUnit : public Component {
 public:
  std::shared_ptr<PaintingCardBoxData> boxData;
  Ref<GameObject> freePane, buyPane;
  Ref<ui::Image> bgImage, boxMark, payMark;
  Ref<ui::Text> nameText, payText, freeCDText, countText;
  Ref<GameVideoButton> videoButton;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  void BuyButton();
  void VideoSuccess();
  /// Draws and credits the cards, then shows them being revealed.
  void GetCard();
};

class PaintingCardUnit;

/// Shows the cards of one opening being turned over. They are in the player's hands before it starts.
class PaintingGetCardPane : public Component {
 public:
  Prefab unitClone;
  Ref<GameObject> grid;
  Ref<ui::Image> box;
  Ref<GameObject> okButton, fastButton;
  std::vector<Ref<PaintingCardUnit>> unitList;

  /// Draws the box's cards, credits them at once, and starts the reveal.
  void Show(PaintingCardBoxUnit& boxUnit);
  void OKButton();
  /// Turns every card over at once.
  void FastButton();

 private:
  Routine Reveal();

  RoutineId revealing = 0;
};

/// One drawn card, face down until it is turned over.
class PaintingCardUnit : public Component {
 public:
  Ref<ui::Image> cardMark;
  Ref<ui::Text> nameText;
  Ref<GameObject> backImage;
  std::shared_ptr<PaintingCardData> cardData;

  void Init(std::shared_ptr<PaintingCardData> card);
  /// Shows its face.
  void GetCard();
  void OpenAnimation();
  void FastAnimationFinish();
  bool IsRevealed() const;

 private:
  Routine Flip();

  RoutineId flipping = 0;
  Tween turn;
};

/// A button that opens the card boxes.
class PaintingCardBoxButton : public Component {
 public:
  void OnClick() { PaintingCardPopUp::Show(); }
};

}  // namespace carbox
