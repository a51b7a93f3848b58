#pragma once

#include "engine/core/json.h"

// What the pilot can see of the game. Nothing here changes it.
namespace carbox {

Json ReportTexts();
Json ReportButtons();
void ReportState(Json& answer);
/// The active components whose class, or a base of it, has one of these comma-separated names without its namespace;
/// `*Suffix` stands for every name that ends so.
Json ReportObjects(std::string_view classNames);
Json ReportPref(std::string_view key);

bool IsTextVisible(std::string_view part);
/// A screen point at which a press reaches the control with this text, or with the object name after an "@".
/// Throws CommandError when it is absent or covered.
Vec2 PlaceToTap(std::string_view label);

/// The pilot counts pixels from the top left, the engine from the bottom left.
Vec2 FlipY(Vec2 point);

}  // namespace carbox
