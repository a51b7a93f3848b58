/*
 * Answers a car's input queries from one player's input map.
 */
#include "vehicle/input/player_input.h"

#include "engine/input/input_map.h"

namespace carbox {

// The map is looked up once, so a playerID set later has no effect.
void MappedInput::Awake() { player = InputMap::Player(playerID); }

void MappedInput::Update() {
  h = GetAxis(DriveAction::kHorizontal);
  v = GetAxis(DriveAction::kVertical);
}

// The queries use the map unchecked, so ask IsInputReady before calling them.
bool MappedInput::GetButtonInternal(std::string_view name) const { return player->Button(name); }

bool MappedInput::GetButtonDownInternal(std::string_view name) const { return player->ButtonDown(name); }

bool MappedInput::GetButtonUpInternal(std::string_view name) const { return player->ButtonUp(name); }

float MappedInput::GetAxisInternal(std::string_view name) const { return player->Axis(name); }

float MappedInput::GetAxisRawInternal(std::string_view name) const { return player->AxisRaw(name); }

}  // namespace carbox
