/*
 * Three views edit the tuning data of the car on show, each with its own moment of writing. The
 * gearbox view leaves the data alone until it is saved or reset, while the suspension and
 * centre-of-mass views write and apply each move. Each onInit fetches the controller and fills the
 * controls from its data, so it has to run before the other handlers are of use. Controls are
 * filled silently, which is why the texts beside them are set by hand.
 */
#include "painting/refit/car_tuning_panels.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "painting/common/on_show.h"
#include "painting/refit/car_refit_panel.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/showroom/car_show_create.h"
#include "vehicle/tuning/modification_controller.h"
#include "vehicle/tuning/tuning_ranges.h"

namespace carbox {
namespace {

using namespace TuningRanges;

constexpr int kGears = TuningRanges::Gears;

// Points into the controller's own configuration and is null without one, in which case the resets
// do nothing.
const ModificationRuntimeData* Factory(const ModificationController& tuning) {
  return tuning.configData ? &tuning.configData->runtimeData : nullptr;
}

std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

void SetRange(ui::Slider& slider, const TuningRange& range) { slider.SetRange(range.low, range.high, range.step); }

/// The tuning fields of the suspension's sliders, in their order, with the ranges that the view gives them.
struct SuspensionField {
  float ModificationRuntimeData::*field;
  TuningRange range;
  int group;  ///< the section shown while it moves
};

// The index here is the slider's index in the view, so the order must match the sliders' wiring;
// OnSlider also relies on the steering angle being entry 8. Groups run from 1 to 5, so section 0
// is hidden while any slider moves.
constexpr std::array<SuspensionField, 9> kSuspension{{
    {&ModificationRuntimeData::frontSuspensionDistance, SuspensionDistance, 1},
    {&ModificationRuntimeData::rearSuspensionDistance, SuspensionDistance, 1},
    {&ModificationRuntimeData::frontSuspensionStiffness, Stiffness, 2},
    {&ModificationRuntimeData::rearSuspensionStiffness, Stiffness, 2},
    {&ModificationRuntimeData::frontWheelCamber, Camber, 3},
    {&ModificationRuntimeData::rearWheelCamber, Camber, 3},
    {&ModificationRuntimeData::frontWheelOffset, WheelOffset, 4},
    {&ModificationRuntimeData::rearWheelOffset, WheelOffset, 4},
    {&ModificationRuntimeData::steerAngle, SteerAngle, 5},
}};

}  // namespace

// ---- Gearbox

void CarGearboxPanel::Start() {
  // The index is captured by value, since the loop variable is gone by the time a slider moves.
  for (int i = 0; i < std::ssize(sld); ++i) sld[i]->onValueChanged.Subscribe(*this, [this, i](float) { ShowValue(i); });
  for (const Ref<ui::Toggle>& drive : {FWDwheel, RWDwheel, AWDwheel})
    drive->onValueChanged.Subscribe(*this, [this, drive](bool on) { OnDriveToggle(drive, on); });
}

void CarGearboxPanel::ShowValue(int slider) { finals[slider]->SetText(TwoDecimals(sld[slider]->Value())); }

// Makes the three toggles exclusive. The others are switched off silently, so they do not call
// back here. Switching the active one off leaves none on, which onSeve allows for.
void CarGearboxPanel::OnDriveToggle(const Ref<ui::Toggle>& changed, bool on) {
  if (!on) return;
  for (const Ref<ui::Toggle>& drive : {FWDwheel, RWDwheel, AWDwheel})
    if (drive != changed) drive->SetIsOnSilently(false);
}

void CarGearboxPanel::onInit() {
  const ModificationController* tuning = TuningOnShow();
  if (!tuning) return;
  const ModificationRuntimeData& d = tuning->data;
  // Ranges are set before the values that have to lie within them.
  SetRange(*sld[0], FinalRatio);
  for (int gear = 1; gear <= kGears; ++gear) SetRange(*sld[gear], GearRatio);
  sld[0]->SetValueSilently(d.finalRatio);
  // Gears without a stored ratio start at 1: with five ratios stored, the sliders of gears 6 and 7
  // both show 1.00.
  for (int gear = 0; gear < kGears; ++gear)
    sld[gear + 1]->SetValueSilently(gear < std::ssize(d.gearRatios) ? d.gearRatios[gear] : 1.f);
  // The silent setters above do not reach ShowValue, so the texts are brought up to date here.
  for (int i = 0; i < std::ssize(sld); ++i) ShowValue(i);
  ABSTog->SetIsOnSilently(d.useABS);
  ESPTog->SetIsOnSilently(d.useESP);
  TCSTog->SetIsOnSilently(d.useTCS);
  const int drive = static_cast<int>(d.wheelType);
  if (drive < 0 || drive > 2) return;
  FWDwheel->SetIsOnSilently(drive == 0);
  RWDwheel->SetIsOnSilently(drive == 1);
  AWDwheel->SetIsOnSilently(drive == 2);
}

void CarGearboxPanel::onSeve() {
  ModificationController* tuning = TuningOnShow();
  if (tuning) {
    ModificationRuntimeData& d = tuning->data;
    // With no toggle on, the car keeps its present drive.
    if (FWDwheel->IsOn())
      d.wheelType = WheelType::FWD;
    else if (RWDwheel->IsOn())
      d.wheelType = WheelType::RWD;
    else if (AWDwheel->IsOn())
      d.wheelType = WheelType::AWD;
    d.finalRatio = sld[0]->Value();
    // The stored list may be shorter than the number of gears, so it is sized before being written
    // by index.
    d.gearRatios.resize(kGears);
    for (int gear = 0; gear < kGears; ++gear) d.gearRatios[gear] = sld[gear + 1]->Value();
    d.useABS = ABSTog->IsOn();
    d.useESP = ESPTog->IsOn();
    d.useTCS = TCSTog->IsOn();
    tuning->ApplyChange();
    tuning->Serialize();
  }
  CarRefitPanel::BackToHub(*this);
}

void CarGearboxPanel::onChongZhi() {
  ModificationController* tuning = TuningOnShow();
  const ModificationRuntimeData* factory = tuning ? Factory(*tuning) : nullptr;
  if (!factory) return;
  ModificationRuntimeData& d = tuning->data;
  d.finalRatio = factory->finalRatio;
  d.gearRatios = std::vector<float>(factory->gearRatios);  // a copy of its own, which a later save may change
  d.useABS = factory->useABS;
  d.useESP = factory->useESP;
  d.useTCS = factory->useTCS;
  tuning->ApplyChange();
  tuning->Serialize();
  // Fills the controls from the restored data, which they do not follow by themselves.
  onInit();
}

// Slider moves that were not saved are dropped simply because they never reached the data.
void CarGearboxPanel::onClose() { CarRefitPanel::BackToHub(*this); }

// ---- Suspension

void CarSuspensionPanel::Start() {
  for (int i = 0; i < std::ssize(sld); ++i) sld[i]->onValueChanged.Subscribe(*this, [this, i](float) { OnSlider(i); });
}

// OnSlider leaves one section visible during a drag; the release brings all of them back.
void CarSuspensionPanel::Update() {
  if (!Input::Touch().released) return;
  for (const auto& group : groups)
    if (group) group->SetActive(true);
}

void CarSuspensionPanel::onInit() {
  _dataControll = TuningOnShow();
  for (const auto& group : groups)
    if (group) group->SetActive(true);
  for (int i = 0; i < std::ssize(sld); ++i) SetRange(*sld[i], kSuspension[i].range);
  SetSliders();
}

void CarSuspensionPanel::SetSliders() {
  if (!_dataControll) return;
  // While this is set, OnSlider returns early, so a half-filled view cannot write old slider
  // values over the data.
  _state = true;
  const ModificationRuntimeData& d = _dataControll->data;
  for (int i = 0; i < std::ssize(sld); ++i) sld[i]->SetValueSilently(d.*kSuspension[i].field);
  sldTxt->SetText(TwoDecimals(d.steerAngle));
  _state = false;
}

// Writes all nine fields, not just the one that moved, so the sliders must already hold the car's
// values.
void CarSuspensionPanel::WriteSliders() {
  if (!_dataControll) return;
  for (int i = 0; i < std::ssize(sld); ++i) _dataControll->data.*kSuspension[i].field = sld[i]->Value();
}

// Shows only the moving slider's section, then applies the change: slider 2, front stiffness,
// leaves section 2 alone on view. Nothing is serialised until onSave.
void CarSuspensionPanel::OnSlider(int index) {
  if (_state || !_dataControll) return;
  for (int g = 0; g < std::ssize(groups); ++g)
    if (groups[g]) groups[g]->SetActive(g == kSuspension[index].group);
  if (index == 8) sldTxt->SetText(TwoDecimals(sld[index]->Value()));
  WriteSliders();
  _dataControll->ApplyChange();
}

void CarSuspensionPanel::onSave() {
  if (_dataControll) {
    WriteSliders();
    _dataControll->ApplyChange();
    _dataControll->Serialize();
  }
  CarRefitPanel::BackToHub(*this);
}

// Applies the factory values without serialising them. The sliders must follow, or the next write
// would put their old values back.
void CarSuspensionPanel::onChongZhi() {
  const ModificationRuntimeData* factory = _dataControll ? Factory(*_dataControll) : nullptr;
  if (!factory) return;
  for (const SuspensionField& entry : kSuspension) _dataControll->data.*entry.field = factory->*entry.field;
  _dataControll->ApplyChange();
  SetSliders();
}

// Unlike onSave, this applies the sliders' values without serialising them.
void CarSuspensionPanel::onClose() {
  if (_dataControll) {
    WriteSliders();
    _dataControll->ApplyChange();
  }
  CarRefitPanel::BackToHub(*this);
}

// ---- Centre of gravity

void CarCogPanel::onInit() {
  _data = TuningOnShow();
  if (!_data) return;
  if (const auto* show = CarShowCreate::Instance(); show && show->CurrentCarData())
    Log::Info("{}", show->CurrentCarData()->id);
  box->SetRange(CentreOfMass.low, CentreOfMass.high);
  // Remembers the starting point, to which onClose returns unless a save or a reset moves it.
  value = _data->data.comZ;
  valueY = _data->data.comY;
  box->SetValueSilently({value, valueY});
}

// The box's x is the place along the car and its y the height. Each axis is checked on its own,
// and a value outside the open range from 0.1 to 0.91 leaves that axis unchanged: (0.5, 0.95) sets
// comZ to 0.5 and keeps comY.
void CarCogPanel::onChangeValue(float x, float y) {
  if (!_data) return;
  if (x > 0.1f && x < 0.91f) _data->data.comZ = x;
  if (y > 0.1f && y < 0.91f) _data->data.comY = y;
  _data->ApplyChange();
}

// Makes the present position the one that closing returns to; the view stays open.
void CarCogPanel::onSave() {
  if (!_data) return;
  value = _data->data.comZ;
  valueY = _data->data.comY;
  _data->Serialize();
}

void CarCogPanel::onChongZhi() {
  const ModificationRuntimeData* factory = _data ? Factory(*_data) : nullptr;
  if (!factory) return;
  // The return point moves too, so closing keeps the factory position.
  value = _data->data.comZ = factory->comZ;
  valueY = _data->data.comY = factory->comY;
  box->SetValueSilently({value, valueY});
  _data->ApplyChange();
}

void CarCogPanel::onClose() {
  if (_data) {
    // Undoes the moves made since the last save or reset, which onChangeValue had already applied
    // to the car.
    _data->data.comZ = value;
    _data->data.comY = valueY;
    _data->ApplyChange();
  }
  CarRefitPanel::BackToHub(*this);
}

}  // namespace carbox
