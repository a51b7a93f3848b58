#pragma once

#include "support/pilot.h"

namespace carbox {

/// From the start through the first run's consent, if that is still to give, to the main menu.
void EnterMenu(Player& player);
/// From a first start with the consent given, through the menu into free roaming in the city.
void EnterFreeRoam(Player& player);
/// Lets a pop-up spring open, then presses its "确定".
void Confirm(Player& player);
/// From the main menu into level `number` of the parking or the timed grid.
void StartGridLevel(Player& player, bool parking, int number);
/// Plays a rewarded video through to its reward and lets it close.
void WatchVideo(Player& player);
/// The money of the free-gift ladder's four money steps, from its table.
std::vector<int> GiftAmounts();
/// Until the start lights have gone green, which the level's clock shows by running.
void WaitForGreenLight(Player& player, float seconds = 20);

}  // namespace carbox
