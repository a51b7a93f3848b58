/*
 * Captures an event with its device data and converts it to and from the queue file's text, or to
 * an upload address. One column table drives reading, writing and the query, so the three stay in
 * step. Serialize joins the records that ToString makes, and Deserialize splits them again and
 * hands each to Create.
 */
#include "services/analytics/event_item.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/http/url.h"
#include "services/root/device.h"
#include "services/root/ios_system_manager.h"

namespace carbox {
namespace {

constexpr std::string_view kBetweenRecords = "^|^";
constexpr std::string_view kBetweenFields = "|*|";

// Ties a field to its name in the file and in the query. The query name defaults to the file name;
// only device_uniqueIdentifier is sent under another, unique_id.
struct Column {
  std::string EventItem::*member;
  const char* name;
  const char* queryName = name;
};

// The order is part of the file format: Create assigns by position and ignores the names it reads.
// Reordering the rows would put values from an existing queue file into the wrong fields, and
// adding a row would make its records too short to load.
constexpr Column kColumns[] = {
    {&EventItem::device_type, "device_type"},
    {&EventItem::device_name, "device_name"},
    {&EventItem::device_uniqueIdentifier, "device_uniqueIdentifier", "unique_id"},
    {&EventItem::os_platform, "os_platform"},
    {&EventItem::language_code, "language_code"},
    {&EventItem::connection_type, "connection_type"},
    {&EventItem::carrier_name, "carrier_name"},
    {&EventItem::app_id, "app_id"},
    {&EventItem::app_name, "app_name"},
    {&EventItem::app_version, "app_version"},
    {&EventItem::access_event_code, "access_event_code"},
    {&EventItem::access_datetime, "access_datetime"},
};

// Returns at least one piece: "a|*|b" gives "a" and "b", and an empty text gives one empty piece.
// The pieces are views, so the text must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace

EventItem EventItem::Now(std::string id) {
  EventItem item;
  item.device_type = Device::Model();
  item.device_name = Device::Name();
  item.device_uniqueIdentifier = Device::UniqueIdentifier();
  item.os_platform = Device::OperatingSystem();
  item.language_code = Device::Language();
  item.connection_type = Device::IsOnline() ? "Wifi" : "NotReachable";
  // Without the system manager these four fields stay empty; they are still written, as "app_id=",
  // and read back as empty.
  if (const auto* system = iOSSystemManager::Instance()) {
    item.carrier_name = system->carrierName;
    item.app_id = system->appiTunesID;
    item.app_name = system->appName;
    item.app_version = system->appVersion;
  }
  item.access_event_code = std::move(id);
  const DateTime now = Clock::Local();
  // The last number is hundredths of a second: 1234567 ms leaves 567, which gives 56.
  item.access_datetime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}:{:02}", now.year, now.month, now.day,
                                     now.hour, now.minute, now.second, Clock::UtcMilliseconds() % 1000 / 10);
  return item;
}

std::optional<EventItem> EventItem::Create(std::string_view text) {
  const auto parts = SplitAt(text, kBetweenFields);
  if (parts.size() < std::size(kColumns)) return std::nullopt;
  EventItem item;
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    // Splits at the first equals sign only, so "app_name=a=b" yields the value "a=b".
    const size_t equals = parts[i].find('=');
    if (equals == parts[i].npos) return std::nullopt;
    item.*kColumns[i].member = parts[i].substr(equals + 1);
  }
  return item;
}

std::string EventItem::ToString() const {
  std::vector<std::string> parts;
  for (const Column& column : kColumns) parts.push_back(fmt::format("{}={}", column.name, this->*column.member));
  return fmt::to_string(fmt::join(parts, kBetweenFields));
}

std::string EventItem::GetUrl(const std::string& hostUrl) const {
  http::Fields query{{"debug", "1"}};
  for (const Column& column : kColumns) query.emplace_back(column.queryName, this->*column.member);
  return http::WithQuery(hostUrl, query);
}

std::string EventItem::Serialize(const std::vector<EventItem>& items) {
  std::vector<std::string> records;
  records.reserve(items.size());
  for (const EventItem& item : items) records.push_back(item.ToString());
  return fmt::to_string(fmt::join(records, kBetweenRecords));
}

std::vector<EventItem> EventItem::Deserialize(std::string_view text) {
  std::vector<EventItem> items;
  for (const std::string_view record : SplitAt(text, kBetweenRecords)) {
    auto item = Create(record);
    // A freshly created, empty file also ends here: it splits into one empty record, which has too
    // few fields, and the queue starts out empty.
    if (!item) return {};
    items.push_back(std::move(*item));
  }
  return items;
}

}  // namespace carbox
