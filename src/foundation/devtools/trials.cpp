/*
 * Tries out sprite loading, JSON conversion and the editor's lookups. In JsonTest, ToJson fills
 * `json` from `data`, and LoadJson fills `data` from `json`.
 */
#include "foundation/devtools/trials.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/utility/file_tools.h"
#include "vehicle/catalogue/database.h"

namespace carbox {

void TestLoadSprite::Test_1() {
  if (!Files::AssetExists(path)) return Log::Error("There is no picture {}", path);
  const auto texture = Texture::Load(path, Sampling::Sprite());
  Log::Info("obj = {} ({} x {})", path, texture->Width(), texture->Height());
  spriteRenderer->sprite = texture;
}

// Alpha is appended as two hex digits, so the stored text takes the longer of the two forms even
// for an opaque colour.
void JsonTest::SetBodyColor(Color value) { data.bodyColor = fmt::format("{}{:02X}", value.ToHex(), ToByte(value.a)); }

void JsonTest::ToJson() {
  json = Json::From(data).Dump();
  Log::Info(json);
}

void JsonTest::LoadJson() {
  try {
    // The assignment happens only after both parsing and conversion have succeeded, so a DataError
    // leaves `data` as it was.
    data = Json::Parse(json).As<Data>();
  } catch (const DataError& error) {
    Log::Error(error.what());
  }
}

void UnitTest::Test_2() {
  constexpr auto kFolder = "_Customzation/Paiting/Data/Entity/", kExtension = "asset";
  for (const std::string& file : FileUtils::GetAllFiles(kFolder, kExtension)) Log::Info(file);
  Log::Info("objs = {}", FileUtils::LoadAssetsAtDirectory<std::string>(kFolder, kExtension).size());
}

void UnitTest::Test_3() {
  Log::Info("db = {}", EditorDatabaseProvider::GetPaintingDatabase() ? Database::kResourcePath : "none");
}

}  // namespace carbox
