#pragma once

#include "engine/core/game_object.h"

namespace carbox {

namespace ui {
class Text;
}

/// A store prompt as the game draws it where the platform has no alert view of its own: a title, a message and two
/// buttons. The answer goes to the prompt manager in the platform's form, "tag,button", with 1 for accept.
class AlertView : public Component {
 public:
  struct Content {
    std::string title, message, decline, accept;
    bool stars = false;  ///< the five-star layout of the rating prompt
  };

  /// Opens the template "AlertView" over every scene. An alert whose tag is already up is rewritten, not repeated.
  static void Show(int tag, const Content& content);
  /// Whether an alert of that tag is up.
  static bool IsShowing(int tag);

  void Decline() { Answer(0); }
  void Accept() { Answer(1); }

  Ref<ui::Text> title, message, declineLabel, acceptLabel;
  Ref<GameObject> stars;

 private:
  void Fill(const Content& content);
  void Answer(int button);

  int tag = 0;
};

}  // namespace carbox
