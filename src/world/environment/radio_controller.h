#pragma once

#include <array>

#include "engine/audio/radio.h"
#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

class RadioListController;
class RadioListItem;

/// The radio on the HUD: a power button, a status line, and a list of stations with the volume.
class RadioController : public Component {
 public:
  Ref<GameObject> radioListController;  ///< the list's panel
  Ref<ui::Slider> volumeSlider;
  Ref<ui::Button> toggleRadioButton;
  Ref<ui::Text> stateTitle;
  Ref<ui::Text> switchTitle;  ///< names the current station
  Ref<ui::Image> stateImg, radioImg;
  std::array<ui::Sprite, 2> stateSP, radioSP;  ///< off, on

  /// Shows or hides the whole control.
  void Toggle() { Object().SetActive(!Object().ActiveSelf()); }
  void ToggleRadio();
  /// Shows or hides the list.
  void ToggleChannel();
  void OnVolumeChanged(float value);

  void Start() override;

 private:
  Ref<RadioListController> radioListControllerComp;
};

/// The list of stations, which also keeps track of the one that is chosen.
class RadioListController : public Component {
 public:
  Ref<GameObject> rootList;
  Prefab radioItemPrefab;

  void CreateList();
  void PlayRadio(int index);
  /// With no station chosen yet, it draws one.
  void ToggleRadio();
  void Stop();
  void Close() { Object().SetActive(false); }
  void UpdateState(const RadioStation& station);

  /// None until a station is chosen.
  RadioPlayer* currentPlayer() const;
  bool isPlayback() const;

  void Awake() override;
  void Start() override { CreateList(); }
  /// An open list closes when the game pauses, so that it does not stand over the pause page.
  void Update() override;

 private:
  void SetOn(bool on);
  void MarkChosen();

  Ref<RadioManager> Manager;
  Ref<RadioController> radioController;
  std::vector<Ref<RadioPlayer>> models;
  std::vector<Ref<RadioListItem>> rows;  ///< in the order of `models`
  int currentIdx = -1;
  bool isOn = false;
};

/// One station's row in the list.
class RadioListItem : public Component {
 public:
  Ref<ui::Text> title;
  Ref<ui::Button> play;
  Ref<GameObject> mark;  ///< shown on the chosen station's row

  void Init(const RadioPlayer& player);
};

}  // namespace carbox
