#pragma once

#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

/// The car of `config` with as much of `wanted` as is safe to build.
///
/// A blueprint may come from another player, or from a save that is older than the catalogue. So the result always has
/// the factory's rows, slots and axles; it takes over only items that fit this car, and paint that the catalogue has.
/// Whatever falls back to the factory's is logged. Decal layers pass as they are: an unknown one paints nothing.
BlueprintCombineData CheckedBlueprint(const IBlueprintRuntimeData& wanted, const BlueprintConfigData& config,
                                      std::string_view saveSlotId);

}  // namespace carbox
