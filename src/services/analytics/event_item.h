#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace carbox {

/// One event for the publisher's statistics, with a snapshot of the device and the app.
struct EventItem {
  std::string device_type, device_name, device_uniqueIdentifier, os_platform, language_code, connection_type,
      carrier_name, app_id, app_name, app_version, access_event_code, access_datetime;

  /// The event `id`, happening now on this device.
  static EventItem Now(std::string id);
  /// Reads what ToString wrote; none when it is malformed.
  static std::optional<EventItem> Create(std::string_view text);
  std::string ToString() const;
  /// The address that uploads it to the endpoint `hostUrl`.
  std::string GetUrl(const std::string& hostUrl) const;

  /// The queue file's form. One malformed record makes the whole queue read as empty.
  static std::string Serialize(const std::vector<EventItem>& items);
  static std::vector<EventItem> Deserialize(std::string_view text);

  bool operator==(const EventItem&) const = default;
};

}  // namespace carbox
