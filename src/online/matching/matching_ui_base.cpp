/*
 * Gives the matching pages name-based access to their objects and switches between those pages.
 * The manager's OpenPage activates a page and calls its Init, which maps the object tree by name,
 * registers the buttons once and then hands over to the derived page. The lookup helpers all go
 * through that map, so they find nothing before Init, and a missing object or component makes the
 * setters do nothing. The manager also runs the spinning mask and the fading hint.
 */
#include "online/matching/matching_ui_base.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace carbox {

namespace MatchingUtils {

NameMap GetAllChild(GameObject& parent) {
  NameMap map;
  GetAllChildFunc(map, parent);
  return map;
}

// Walks depth first with the parent included. try_emplace keeps the first object of a name, so
// later ones with the same name can't be reached through the map.
void GetAllChildFunc(NameMap& map, GameObject& parent) {
  map.try_emplace(parent.Name(), parent);
  for (GameObject* child : parent.Children()) GetAllChildFunc(map, *child);
}

std::string GetModeName(Mode g) {
  switch (g) {
    case Mode::All: return "全部模式";
    case Mode::DuiDui: return "怼怼达人";
    case Mode::Free: return "自由模式";
    default: Log::Error("游戏模式错误"); return "错误";
  }
}

// Not a full inverse of ModeFromName: All gives an empty string here.
std::string ModeMemberName(Mode g) {
  if (g == Mode::DuiDui) return "DuiDui";
  return g == Mode::Free ? "Free" : "";
}

std::optional<Mode> ModeFromName(std::string_view name) {
  if (name == "All") return Mode::All;
  if (name == "DuiDui") return Mode::DuiDui;
  if (name == "Free") return Mode::Free;
  return std::nullopt;
}

}  // namespace MatchingUtils

// The order matters: the buttons are looked up in dic, and the derived Init may use both. dic is
// rebuilt on each call, so objects added since the last one are found.
void MatchingUI_Base::Init(MatchingUIMgr* pager, const std::vector<std::any>& objs) {
  mui = pager ? Ref<MatchingUIMgr>(*pager) : Ref<MatchingUIMgr>();
  dic = MatchingUtils::GetAllChild(Object());
  if (!initBtn) InitBtn(objs);
  Init(objs);
}

// Runs once per page, since a second subscription would make each click act twice. A name without
// a button is logged and skipped, and the others still work.
void MatchingUI_Base::InitBtn(const std::vector<std::any>& objs) {
  ButtonMap btnFunc;
  RegBtnFunc(btnFunc, objs);
  for (auto& [name, action] : btnFunc) {
    ui::Button* button = ButtonOf(name);
    if (!button) {
      Log::Error("物体 [ {} ] 没有按钮组件", name);
      continue;
    }
    button->onClick.Subscribe(*this, std::move(action));
  }
  initBtn = true;
}

GameObject* MatchingUI_Base::Find(std::string_view name) const {
  const auto found = dic.find(name);
  return found == dic.end() ? nullptr : found->second.Get();
}

// Searches the object and what lies below it, inactive parts included, whereas ButtonOf and
// ImageOf look only at the named object itself.
ui::Text* MatchingUI_Base::TextOf(std::string_view name) const {
  GameObject* object = Find(name);
  return object ? object->GetInChildren<ui::Text>(Inactive::Include) : nullptr;
}

ui::Button* MatchingUI_Base::ButtonOf(std::string_view name) const {
  GameObject* object = Find(name);
  return object ? object->Get<ui::Button>() : nullptr;
}

ui::InputField* MatchingUI_Base::InputOf(std::string_view name) const {
  GameObject* object = Find(name);
  return object ? object->GetInChildren<ui::InputField>(Inactive::Include) : nullptr;
}

ui::Image* MatchingUI_Base::ImageOf(std::string_view name) const {
  GameObject* object = Find(name);
  return object ? object->Get<ui::Image>() : nullptr;
}

void MatchingUI_Base::Show(std::string_view name, bool shown) const {
  if (GameObject* object = Find(name)) object->SetActive(shown);
}

void MatchingUI_Base::Toggle(std::string_view name) const {
  if (GameObject* object = Find(name)) object->SetActive(!object->ActiveSelf());
}

void MatchingUI_Base::SetText(std::string_view name, std::string_view text) const {
  if (ui::Text* label = TextOf(name)) label->SetText(text);
}

void MatchingUI_Base::SetLiteral(std::string_view name, std::string_view text) const {
  if (ui::Text* label = TextOf(name)) label->SetLiteral(text);
}

std::string MatchingUI_Base::InputText(std::string_view name) const {
  const ui::InputField* input = InputOf(name);
  return input ? input->GetText() : std::string();
}

void MatchingUI_Base::SetInteractable(std::string_view name, bool interactable) const {
  if (GameObject* object = Find(name))
    if (auto* control = object->Get<ui::Selectable>()) control->interactable = interactable;
}

// Relies on the order of the children: 0 lobby, 1 room, 2 mask, 3 hint. Reordering them in the
// scene breaks the pages.
void MatchingUIMgr::Init() {
  net::Rooms().automaticSceneSync = true;
  GameObject& root = Object();
  if (GameObject* page = root.Child(0)) lobby = page->Get<MatchingUI_Base>();
  if (GameObject* page = root.Child(1)) room = page->Get<MatchingUI_Base>();
  if (GameObject* child = root.Child(2)) mask = *child;
  if (GameObject* hint = root.Child(3)) hint->SetActive(false);
  OpenPage(Page::Lobby);
}

// Exit hides both pages and destroys the manager's object, so nothing is initialised after it.
// Otherwise the page is activated before its Init runs, and again on each opening.
void MatchingUIMgr::OpenPage(Page page, const std::vector<std::any>& objs) {
  if (room) room->Object().SetActive(page == Page::Room);
  if (lobby) lobby->Object().SetActive(page == Page::Lobby);
  if (page == Page::Exit) return Destroy(Object());
  MatchingUI_Base* shown = page == Page::Room ? room.Get() : lobby.Get();
  if (shown) shown->Init(this, objs);
}

void MatchingUIMgr::ShowMask(bool show) {
  if (mask) mask->SetActive(show);
}

void MatchingUIMgr::Update() {
  if (!mask || !mask->ActiveSelf() || !mask->Child(0)) return;
  // Half a turn per second whatever the frame rate.
  mask->Child(0)->Rotate({0, 0, 180 * Time::Delta()});
}

void MatchingUIMgr::ShowHint(const std::string& text) {
  GameObject* hint = Object().Child(3);
  if (!hint) return;
  hint->SetActive(true);
  if (auto* label = hint->GetInChildren<ui::Text>(Inactive::Include)) label->SetText(text);
  // Ends a fade still running; otherwise both would set the colours, and the older one would hide
  // the new hint too early.
  StopRoutine(cor);
  cor = StartRoutine(FadeHint());
}

// Fades over about one second. The background starts at 0.8 opacity and the text at 1, so halfway
// they stand at 0.4 and 0.5.
Routine MatchingUIMgr::FadeHint() {
  GameObject* hint = Object().Child(3);
  auto* image = hint ? hint->Get<ui::Image>() : nullptr;
  auto* label = hint ? hint->GetInChildren<ui::Text>(Inactive::Include) : nullptr;
  for (float alpha = 1; alpha > 0; alpha -= Time::Delta()) {
    if (image) image->color = Color{0, 0, 0, alpha * 0.8f};
    if (label) label->color = Color{1, 1, 1, alpha};
    co_await EndOfFrame();
  }
  if (hint) hint->SetActive(false);
}

// The cast gives null unless the first entry is exactly a std::string; a string literal put in as
// const char* would leave the text unchanged.
void MatchingUI_PopUI::Init(const std::vector<std::any>& objs) {
  if (!objs.empty())
    if (const auto* text = std::any_cast<std::string>(&objs[0])) SetText("Content", *text);
}

void MatchingUI_PopUI::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc.emplace_back("ReturnBtn", [this] { Destroy(Object()); });
}

}  // namespace carbox
