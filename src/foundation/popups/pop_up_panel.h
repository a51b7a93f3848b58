#pragma once

#include "engine/animation/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

/// The base of every pop-up: active while it shows, with a box that springs up, also during a pause.
class PopUpBase : public Component {
 public:
  Ref<GameObject> pane;

 protected:
  void Open();
  void Close() { Object().SetActive(false); }

 private:
  Tween spring;
};

/// A pop-up with a text and one pending action. Nothing queues: a second request replaces the first.
class MessagePopUp : public PopUpBase {
 public:
  Ref<ui::Text> showText;

 protected:
  void Open(std::string_view content, Action okAction);
  /// Closes, then runs the action.
  void Confirm();

 private:
  Action action;
};

// Each static Show does nothing without the public canvas.

/// A message with one button.
class PopUpPanel : public MessagePopUp {
 public:
  static void Show(std::string_view content, Action okAction = {}, std::string_view button = "确定");
  static bool IsShow();

  Ref<ui::Text> buttonText;

  void ToShow(std::string_view content, Action okAction, std::string_view button);
  void CloseButton() { Confirm(); }
};

/// A question. Only its OK button runs the action.
class PopUpTwoButtonPanel : public MessagePopUp {
 public:
  static void Show(std::string_view content, Action okAction, std::string_view okButton, std::string_view closeButton);

  Ref<ui::Text> okButtonText, closeButtonText;

  void ToShow(std::string_view content, Action okAction, std::string_view okButton, std::string_view closeButton);
  void OKButton() { Confirm(); }
  void CloseButton() { Close(); }
};

/// A message with a picture and one button.
class PopItemUpPanel : public MessagePopUp {
 public:
  static void Show(std::string_view content, ui::Sprite sp, Action okAction = {}, std::string_view button = "确定");
  static bool IsShow();

  Ref<ui::Text> buttonText;
  Ref<ui::Image> carImg;

  void ToShow(std::string_view content, ui::Sprite sp, Action okAction, std::string_view button);
  void CloseButton() { Confirm(); }
};

}  // namespace carbox
