/*
 * Keeps records as JSON text in the objects table of the shared SaveFile, which later writes the
 * changes to disk.
 */
#include "engine/store/object_store.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/save_file.h"

namespace carbox {

bool ObjectStore::Has(std::string_view key) { return Shared<SaveFile>().objects.Find(key); }
void ObjectStore::Delete(std::string_view key) { Shared<SaveFile>().objects.Delete(key); }
void ObjectStore::DeleteAll() { Shared<SaveFile>().objects.DeleteAll(); }
void ObjectStore::SaveText(std::string_view key, std::string json) {
  Shared<SaveFile>().objects.Set(key, std::move(json));
}

void ObjectStore::Read(std::string_view key, const std::function<void(const Json&)>& convert) {
  // A missing key gives null here too, so `convert` is not called.
  const auto* text = std::get_if<std::string>(Shared<SaveFile>().objects.Find(key));
  if (!text) return;
  try {
    // Converting inside the try also catches a DataError from a record that parses but does not
    // fit.
    convert(Json::Parse(*text, std::string(key)));
  } catch (const DataError& error) {
    Log::Warning("A stored record cannot be read: {}", error.what());
  }
}

}  // namespace carbox
