/*
 * Judges a tuning field by field against TuningRanges. Loading and validating both pass InRange to
 * ReadFieldByField, so they follow the same rules; they differ in what they do with a refused
 * field.
 */
#include "vehicle/tuning/tuning_check.h"

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "vehicle/tuning/tuning_ranges.h"

namespace carbox {
namespace {

/// The check of one field, by its name in the record.
struct InRange {
  // Without this overload a bool would match the integral one, find no range and be refused.
  bool operator()(std::string_view, bool) const { return true; }
  bool operator()(std::string_view, WheelType type) const {
    return type >= WheelType::FWD && type <= WheelType::BIASED;
  }
  // The list is judged as one field: a single ratio of 5.2 refuses all seven.
  bool operator()(std::string_view, const std::vector<float>& ratios) const {
    return ratios.size() == TuningRanges::Gears &&
           std::ranges::all_of(ratios, [](float ratio) { return TuningRanges::GearRatio.Holds(ratio); });
  }
  bool operator()(std::string_view field, std::integral auto value) const { return Holds(field, value); }
  bool operator()(std::string_view field, float value) const { return Holds(field, value); }

  static bool Holds(std::string_view field, double value) {
    const TuningRange* range = TuningRanges::Of(field);
    // A number without an entry in `kByField` is refused, so a new numeric field needs a range
    // there too.
    return range && range->Holds(static_cast<float>(value));
  }
};

}  // namespace

ModificationRuntimeData CheckedTuning(const Json& stored, const ModificationRuntimeData& defaults,
                                      std::string_view source) {
  ModificationRuntimeData tuning = defaults;
  ReadFieldByField(stored, tuning, InRange(), [&](const std::string& field, const Json& value) {
    // An empty name means that the stored value as a whole could not be read as a record.
    if (field.empty())
      Log::Warning("The stored tuning {} is no record, so the car's own is used.", source);
    else
      Log::Warning("The stored tuning {} has {} {}, which the game never gives; the car's own is used.", source, field,
                   value.Dump());
  });
  return tuning;
}

std::optional<std::string> FieldOutOfRange(const ModificationRuntimeData& tuning) {
  std::optional<std::string> first;
  // Only a target for the reading; its values are dropped.
  ModificationRuntimeData copy = tuning;
  ReadFieldByField(Json::From(tuning), copy, InRange(), [&](const std::string& field, const Json&) {
    if (!first) first = field;
  });
  return first;
}

}  // namespace carbox
