#pragma once

#include "engine/core/game_object.h"

namespace carbox {

enum class PrivacyType { Privacy, User };

/// Opens the privacy policy or the user agreement in the browser.
class PrivacyButton : public Component {
 public:
  PrivacyType privacyType = PrivacyType::Privacy;
  /// The game's own text, shown when the document has no address or the browser does not start.
  Ref<GameObject> localDocument;

  void TouchButton();
};

/// Fills the text of its object with the healthy-gaming notice.
class KVGameWarningText : public Component {
 public:
  void Awake() override;
};

}  // namespace carbox
