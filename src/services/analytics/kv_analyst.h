#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace carbox {

struct KestroveInterface;

/// Analytics events and the publisher's online parameters. The component starts the analytics service.
class KVAnalyst : public Component {
 public:
  /// An online parameter; `defaultValue` when it is absent, empty or of another kind.
  static std::string GetStringValue(std::string_view key, std::string_view defaultValue);
  static int GetIntValue(std::string_view key, int defaultValue);
  static float GetFloatValue(std::string_view key, float defaultValue);
  static bool GetBolValue(std::string_view key, bool defaultValue);

  /// The online parameter "UMClose" silences all of these.
  static void Event(std::string_view eventID, std::string_view label);
  static void StartLevel(std::string_view levelName);
  static void FinishLevel(std::string_view levelName);
  static void FailLevel(std::string_view levelName);
  /// Counts the event on this device, and sends it with the count as its label.
  static void EventAddTime(std::string_view key);
  /// The same with a count that starts afresh every day.
  static void EventAddTimeDay(std::string_view key);

  void Start() override;

 private:
  void HandleonInterfaceFinish(const KestroveInterface& record);
};

}  // namespace carbox
