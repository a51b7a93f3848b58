#pragma once

#include "engine/core/json.h"
#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

/// The car of `config` with as much of `wanted` as is safe to build.
///
/// A blueprint may come from another player, or from a save that is older than the catalogue. So the result always has
/// the factory's rows, slots and axles; it takes over only items that fit this car, and paint that the catalogue has.
/// Whatever falls back to the factory's is logged. Decal layers pass as they are: an unknown one paints nothing.
BlueprintCombineData CheckedBlueprint(const IBlueprintRuntimeData& wanted, const BlueprintConfigData& config,
                                      std::string_view saveSlotId);

/// A stored blueprint, read field by field over `factory`, the factory car in the same slot.
///
/// A field that cannot be read, or that the painting tools could not have made (a colour outside 0 to 1, a tyre outside
/// its range, a decal beyond the car, the record of another car or slot), is the factory's, or a new layer's for a
/// decal, and is logged; the other fields are kept. Which items fit the car is for CheckedBlueprint to say.
BlueprintRuntimeData CheckedStoredBlueprint(const Json& stored, const BlueprintRuntimeData& factory);

}  // namespace carbox
