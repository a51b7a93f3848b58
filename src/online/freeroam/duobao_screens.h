#pragma once

#include "online/matching/matching_ui_base.h"

namespace carbox {

/// "MM:SS", each of at least two digits.
std::string DuobaoClock(int seconds);
/// "距离下一次活动还有MM分SS秒".
std::string NextEventText(float seconds);

/// The sign-up pop-up: `objs` are the sign-up and the cancel actions.
class FreeMode_UI_Duobao : public MatchingUI_Base {
 public:
  using MatchingUI_Base::Init;
  Action joinCB, cancelJoinCB;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;

 private:
  Routine Refresh();
};

/// A screen that only shows the room's air-drop state, with no buttons or arguments.
class DuobaoDisplay : public MatchingUI_Base {
 protected:
  void Init(const std::vector<std::any>&) override {}
  void RegBtnFunc(ButtonMap&, const std::vector<std::any>&) override {}
};

/// The countdown to the next air drop.
class FreeMode_UI_DuobaoActCDUI : public DuobaoDisplay {
 public:
  void Update() override;
};

/// What a contestant sees: the time to reach the crate, then the time left to hold it.
class FreeMode_UI_DuobaoInGame : public DuobaoDisplay {
 public:
  void Update() override;
};

/// The prize: `objs` are the kind (1 winner, 2 participant), the count, the money and, for kind 2, the card's sprite.
class FreeMode_UI_DuobaoReward : public MatchingUI_Base {
 public:
  using MatchingUI_Base::Init;

 protected:
  void Init(const std::vector<std::any>& objs) override;
  void RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>& objs) override;
};

/// A notice that stays a second and fades in half a second more.
class FreeMode_UI_Duobao_NotEnough : public Component {
 public:
  void Start() override { StartRoutine(Fade()); }

 private:
  Routine Fade();
};

}  // namespace carbox
