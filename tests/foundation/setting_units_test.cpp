/*
 * Shows the pause menu's settings rows, taps their buttons and compares the texts, the stored
 * preferences and the live effect, such as the master volume. The rows work on a
 * ControlSettingBase found in the world; the first fixture supplies one that counts its updates,
 * and the second leaves it out to see which rows still work. Preferences set before Open act as
 * values from an earlier run.
 */
#include "foundation/settings/setting_units.h"

#include "foundation/flow/loading_menu.h"

#include "content/interface/settings_rows.h"
#include "engine/audio/audio_source.h"
#include "engine/store/prefs.h"
#include "support/ui_test.h"
#include "vehicle/input/control_setting.h"
#include "world/environment/lights.h"

namespace carbox {
namespace {

using testing::IsSupersetOf;

class SettingRows : public UiTest {
 protected:
  struct CountingSettings : ControlSettingBase {
    // Counts instead of applying anything, so a test can tell how many times one tap caused an
    // update.
    void ApplyControlChange() override { ++applied; }
    int applied = 0;
  };

  void Open() { Show(content::PauseSettingRows().Width(900)); }
  bool IsMarked(std::string_view row) { return Named(row).Get<SettingToggleUnit>()->selectMark->ActiveSelf(); }

  // Added while the fixture is constructed, so it exists before Open creates the rows that look
  // for it.
  CountingSettings& settings = canvas.Add<CountingSettings>();
};

TEST_F(SettingRows, TheSensitivityRowFollowsTheKindOfSteeringWithoutDisturbingStoredValues) {
  settings.SetTouchSensitivity(7);
  Open();
  EXPECT_THAT(Texts(), IsSupersetOf({"屏幕按键灵敏度", "7"}));
  Tap("SteeringWheelChange");
  // Read after the change of steering, because that tap may apply settings too. The press on the
  // more button must then add exactly one.
  const int applied = settings.applied;
  Tap("SensitivityMoreButton");
  EXPECT_THAT(Texts(), IsSupersetOf({"方向盘转动角", "190度"}));
  EXPECT_EQ(Prefs::GetFloat("SteeringWheelMaxAngle"), 190);
  EXPECT_EQ(settings.applied, applied + 1);

  // The wheel is the selected steering, so its angle returns from 190 to 180 while the touch value
  // of 7 set at the start stays.
  Tap("ResetButton");
  Tap("GyroChange");
  EXPECT_EQ(settings.SteeringWheelMaxAngle(), 180);
  EXPECT_EQ(settings.GravitySensitivity(), 2);
  EXPECT_EQ(settings.TouchSensitivity(), 7);
}

TEST_F(SettingRows, TheVolumeIsHeardAtOnceAndZeroStaysZero) {
  // A stored zero is a real choice and must not be taken for a missing value. One press then
  // raises it by a step of 0.1.
  Prefs::SetFloat("SoundValue", 0);
  Open();
  EXPECT_EQ(Audio::MasterVolume(), 0);
  Tap("SoundMoreButton");
  EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.1f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundValue"), 0.1f);
}

TEST_F(SettingRows, TheStoredVolumeIsHeardFromTheBootOn) {
  Prefs::SetFloat("SoundValue", 0.25f);
  // Sets a different volume first, so that the 0.25 can come from nowhere but the boot.
  Audio::SetMasterVolume(1);
  Spawn<LoadingMenu>();
  Step();
  EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.25f) << "before any settings row has been opened";
}

TEST_F(SettingRows, TheShadowRowAndTheLightsAgreeAndDriftLeavesRacingAlone) {
  Open();
  // Each round reads the state left by the previous tap: off at first, then on, then off again.
  // The row's mark and the lights must agree every time.
  for (const bool on : {false, true, false}) {
    EXPECT_EQ(IsMarked("ShadowButton"), on);
    EXPECT_EQ(LightShadowController::ShadowOpen(), on);
    Tap("ShadowButton");
  }
  Tap("DriftButton");
  EXPECT_TRUE(IsMarked("DriftButton"));
  // Changes the mode behind the row's back. The tap must not overwrite racing, and the mark goes
  // out because drift is not the mode in force.
  ControlSettingBase::SetDriveMode(DriveMode::Racing);
  Tap("DriftButton");
  EXPECT_EQ(ControlSettingBase::DriveMode(), DriveMode::Racing);
  EXPECT_FALSE(IsMarked("DriftButton"));
}

/// Rows placed where no control settings are to be found.
class LoneSettingRows : public UiTest {};

TEST_F(LoneSettingRows, SayWhatIsMissingAndLeaveTheirStepsUndone) {
  Show(content::PauseSettingRows().Width(900));
  EXPECT_TRUE(log.Contains("没有找到灵敏度控制器ControlSettingBase"));
  // The mark is read before the taps, so the later check is that they changed nothing, whichever
  // way it started.
  const bool drift = Named("DriftButton").Get<SettingToggleUnit>()->selectMark->ActiveSelf();
  for (const char* button : {"SensitivityMoreButton", "ResetButton", "DriftButton", "SoundLessButton"}) Tap(button);
  EXPECT_EQ(Named("DriftButton").Get<SettingToggleUnit>()->selectMark->ActiveSelf(), drift);
  EXPECT_EQ(ControlSettingBase::DriveMode(), DriveMode::Simulator);
  // One step of 0.1 down from full volume, stored even though the control settings are missing.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundValue"), 0.9f) << "the volume needs none";
}

}  // namespace
}  // namespace carbox
