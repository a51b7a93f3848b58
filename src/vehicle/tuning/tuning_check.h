#pragma once

#include "engine/core/json.h"
#include "vehicle/tuning/modification_data.h"

namespace carbox {

/// A stored tuning read field by field. A field that cannot be read, or that lies outside what the game itself gives a
/// tuning (TuningRanges), takes its value from `defaults`, the car's own, and is logged under `source`; the other
/// fields are kept.
ModificationRuntimeData CheckedTuning(const Json& stored, const ModificationRuntimeData& defaults,
                                      std::string_view source);

/// The first field of `tuning` that the game could not have made, or none.
std::optional<std::string> FieldOutOfRange(const ModificationRuntimeData& tuning);

}  // namespace carbox
