/*
 * Writes the translation of a key into a text, and picks a picture by language. Start settles the
 * key and calls Reflash, which does the lookup and, while isUpdate is set, keeps a repeating call
 * to itself alive. ReflashAll runs it for every listed instance.
 */
#include "foundation/localization/auto_localization.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"

namespace carbox {
namespace {

constexpr float kSecondPassDelay = 0.01f;  ///< s; after other components have written their starting texts
constexpr float kFollowPeriod = 0.5f;      ///< s
constexpr std::string_view kFollow = "Reflash";

}  // namespace

void AutoLocalization::Start() {
  text = Object().Get<ui::Text>();
  if (!text) return Destroy(*this);
  // Has to come before the first Reflash, which overwrites the authored text. A key that ResetKey
  // set earlier is kept.
  if (key.empty()) key = text->GetText();
  Reflash();
  Invoke(kSecondPassDelay, [this] { Reflash(); });
}

void AutoLocalization::Reflash() {
  if (!text) text = Object().Get<ui::Text>();
  if (!text || key.empty()) return;
  text->SetText(Localization::Get(key));
  // The repeating call lands here as well; without the check each run would start another one.
  if (isUpdate && !IsInvoking(kFollow))
    InvokeRepeating(
        kFollowPeriod, kFollowPeriod, [this] { Reflash(); }, kFollow);
  if (!isUpdate) CancelInvoke(kFollow);
}

void AutoLocalization::ReflashAll() {
  for (const Ref<AutoLocalization>& each : All()) each->Reflash();
}

void AutoLocalization::ResetKey(ui::Text& text, std::string newKey) {
  if (auto* localizer = text.Object().Get<AutoLocalization>()) {
    localizer->key = std::move(newKey);
    localizer->Reflash();
  }
}

void AutoLocalizationImage::Start() {
  // Read once: a later change of language leaves the picture as it is.
  if (auto* image = Object().Get<ui::Image>())
    image->sprite = Localization::CurrentLanguage() == Localization::kEnglish ? enSprite : cnSprite;
}

}  // namespace carbox
