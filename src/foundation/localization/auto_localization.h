#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/templates/listed_behaviour.h"

namespace carbox {

/// Shows its object's text in the current language; the text that it was authored with is the key.
class AutoLocalization : public ListedBehaviour<AutoLocalization> {
 public:
  bool isUpdate = false;  ///< keeps following the language

  void Reflash();
  static void ReflashAll();
  /// Does nothing for a text without a localiser.
  static void ResetKey(ui::Text& text, std::string newKey);

  void Start() override;

 private:
  Ref<ui::Text> text;
  std::string key;
};

/// Swaps its object's picture for an English one when that is the language.
class AutoLocalizationImage : public Component {
 public:
  ui::Sprite cnSprite, enSprite;

  void Start() override;
};

}  // namespace carbox
