/*
 * Keeps one alert for each tag in a map shared by the whole run. Show creates the view or refills
 * the one already up; Answer removes it and passes text such as "200,1" to the prompt manager.
 */
#include "services/prompts/alert_view.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "services/prompts/popup_manager.h"

namespace carbox {
namespace {

std::map<int, Ref<AlertView>>& Open() {
  static std::map<int, Ref<AlertView>> open;
  return open;
}

}  // namespace

void AlertView::Show(int tag, const Content& content) {
  // Indexing adds an empty slot before a view exists. If the template has no AlertView, that slot
  // stays empty: IsShowing reports false for it and the next Show tries again.
  Ref<AlertView>& slot = Open()[tag];
  if (!slot) {
    GameObject& object = Instantiate(Resources::FindPrefab("AlertView"));
    KeepAcrossScenes(object);
    auto* view = object.Get<AlertView>();
    if (!view) {
      Log::Error("There is no alert template");
      Destroy(object);
      return;
    }
    view->tag = tag;
    slot = *view;
  }
  slot->Fill(content);
}

bool AlertView::IsShowing(int tag) {
  const auto found = Open().find(tag);
  return found != Open().end() && found->second;
}

void AlertView::Fill(const Content& content) {
  title->SetText(content.title);
  message->SetText(content.message);
  declineLabel->SetText(content.decline);
  acceptLabel->SetText(content.accept);
  stars->SetActive(content.stars);
}

void AlertView::Answer(int button) {
  Open().erase(tag);  // gone before the answer, which may ask again at once
  Destroy(Object());
  if (auto* prompts = PopupManager::Instance()) prompts->_onAlertViewClick(fmt::format("{},{}", tag, button));
}

}  // namespace carbox
