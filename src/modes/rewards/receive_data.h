#pragma once

#include <optional>

#include "foundation/templates/singleton.h"

namespace carbox {

enum class GiftState { Open = 1, Claimed = 2 };

/// The stored state of the gift ladder: five steps that open again six hours after the first claim.
class ReceiveDataManager {
 public:
  static constexpr int kStepCount = 5;
  static constexpr int kMysteryStep = kStepCount - 1;
  static constexpr int ReceiveCDTime = 6 * 3600;  ///< s

  static GiftState GetReceiveAwardState(int id);
  static void SetReceiveAwardState(int id, GiftState st);
  /// When the steps open again, in seconds since 1970; 0 while no period runs.
  static int64_t GetReceiveAwardCd();
  /// A running period can be cleared with 0, but not moved.
  static void SetReceiveAwardCd(int64_t time);

  static std::optional<int> FirstOpenStep();
  /// 0 once the time has come.
  static int64_t SecondsToReset();
  /// Marks a step as claimed, and starts the period unless it runs.
  static void Claim(int id);
  /// Opens all steps unless a period runs.
  static void ResetIfDue();
};

/// One row of the gift table.
struct ReceiveAwardData {
  int id = 0;       ///< the step
  int openNum = 0;  ///< its money
};

/// The gift table: lines of "step;money;remark".
class ReceiveAwardConfig : public SingletonBehaviour<ReceiveAwardConfig> {
 public:
  std::string receiveText;
  std::vector<ReceiveAwardData> ReceiveListConfig;

  void onReadLuckConfig();

  void Start() override { onReadLuckConfig(); }
};

}  // namespace carbox
