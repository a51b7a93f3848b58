#pragma once

#include <any>
#include <map>

#include "engine/net/room_client.h"

namespace carbox {

namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

class MatchingUIMgr;

/// Object names to objects, of a panel and all under it.
using NameMap = std::map<std::string, Ref<GameObject>, std::less<>>;

/// Helpers of the online panels.
namespace MatchingUtils {

/// The kinds of room. `All` is only the lobby's choice of showing every kind.
enum class Mode { All, DuiDui, Free, Count };

NameMap GetAllChild(GameObject& parent);
/// Adds `parent` and all under it, depth first; the first of two that share a name keeps it.
void GetAllChildFunc(NameMap& map, GameObject& parent);
std::string GetModeName(Mode g);
/// "DuiDui" or "Free"; empty for any other.
std::string ModeMemberName(Mode g);
/// `All` for a name that is no room kind.
std::optional<Mode> ModeFromName(std::string_view name);

}  // namespace MatchingUtils

/// The base of the online panels. It finds its controls by object name, wires its buttons by name, and hears the room
/// service while it is enabled.
class MatchingUI_Base : public net::RoomCallbacks {
 public:
  using ButtonMap = std::vector<std::pair<std::string, Action>>;

  NameMap dic;
  Ref<MatchingUIMgr> mui;  ///< none for panels outside the room interface
  bool initBtn = false;

  /// Rebuilds `dic`, wires the buttons the first time, then runs the panel's own set-up.
  void Init(MatchingUIMgr* pager, const std::vector<std::any>& objs = {});

 protected:
  virtual void Init(const std::vector<std::any>& objs) = 0;
  /// In the order in which they are to be wired.
  virtual void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) = 0;

  GameObject* Find(std::string_view name) const;
  ui::Text* TextOf(std::string_view name) const;
  ui::Button* ButtonOf(std::string_view name) const;
  ui::InputField* InputOf(std::string_view name) const;
  ui::Image* ImageOf(std::string_view name) const;
  void Show(std::string_view name, bool shown) const;
  void Toggle(std::string_view name) const;
  void SetText(std::string_view name, std::string_view text) const;
  /// For what players have typed (names, room names, messages), which shows as typed.
  void SetLiteral(std::string_view name, std::string_view text) const;
  std::string InputText(std::string_view name) const;
  void SetInteractable(std::string_view name, bool interactable) const;

 private:
  void InitBtn(const std::vector<std::any>& objs);
};

/// Pages the room interface: the lobby, the room, and a wait mask and a fading hint over them.
class MatchingUIMgr : public Component {
 public:
  enum class Page { Lobby, Room, Exit };

  Ref<MatchingUI_Base> lobby, room;
  Ref<GameObject> mask;
  RoutineId cor = 0;

  /// Opens it on the lobby page. The entry pane stays disabled while it is open.
  void Init();
  void OpenPage(Page page, const std::vector<std::any>& objs = {});
  void ShowMask(bool show);
  void ShowHint(const std::string& text);

  void Update() override;

 private:
  Routine FadeHint();
};

/// A message with one button that closes it.
class MatchingUI_PopUI : public MatchingUI_Base {
 protected:
  /// `objs[0]` is the text, a std::string.
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;
};

}  // namespace carbox
