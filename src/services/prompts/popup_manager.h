#pragma once

#include <optional>

#include "services/latest_instance.h"
#include "services/record/kestrove_interface.h"

namespace carbox {

/// The store's prompts: rate the game, update it, accept the terms. Rating and update are asked in an AlertView; the
/// terms are asked by the consent pop-up, so their alert here is only logged, while its counters still advance.
class PopupManager : public LatestInstance<PopupManager> {
 public:
  /// Counts a result screen; the second one brings the rating prompt.
  static void ShowFiveRate();
  /// Counts towards a further try at the rating prompt.
  static void ToShowRate();
  static bool HasFinishUpdate();
  static void ToPrivacyURL();
  static void ToTechnologyURL();
  /// Opens the page on which the game is rated.
  static void OpenRatingPage(const KestroveInterface& record);

  Event<> onUpdateSure, onRateSure;

  /// At most once on a device.
  void ShowRate();
  void ShowUpdate();
  void ShowPrivacy();
  bool IsForceUpdate() const;

  /// An alert's answer: its tag, a comma, and 1 to accept or 0 to decline.
  void _onAlertViewClick(std::string_view msg);

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void AnswerPrivacy(int button);
  void AnswerUpdate(int button);
  void SetUpdateLeaveTime();
  void CheckUpdateLeaveTime();

  std::optional<KestroveInterface> kvInterface;
  bool toUpdateURL = false;  ///< the player has gone to a forced update's page
  int64_t leaveSec = 0;      ///< when, in local seconds
};

}  // namespace carbox
