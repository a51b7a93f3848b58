#pragma once

#include <string_view>

/// Where the analytics events end. This one writes them to the log: nothing leaves the computer.
namespace carbox::AnalyticsService {

void Start(std::string_view channelID);
void Event(std::string_view eventID, std::string_view label = {});
void StartLevel(std::string_view levelName);
void FinishLevel(std::string_view levelName);
void FailLevel(std::string_view levelName);

}  // namespace carbox::AnalyticsService
