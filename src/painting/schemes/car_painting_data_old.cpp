/*
 * Reads and writes one car's schemes as JSON lists, custom ones in a preference string and default
 * ones in a text asset. Both kinds pass through the same pair of helpers, which agree on the
 * "dataList" field. The car id must be set first, as the file name and the preference keys are
 * built from it.
 */
#include "painting/schemes/car_painting_data_old.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace carbox {
namespace {

using Schemes = std::vector<CarPaintingDataUnit>;

std::string DefaultFile(const std::string& name) {
  return Files::AssetPath("Datas/PaintingData/Default/" + name + ".txt");
}

std::string WriteSchemes(const Schemes& schemes) { return Json::Object().Set("dataList", schemes).Dump(); }

// Text that cannot be parsed is logged and gives an empty list, just as empty text does.
Schemes ReadSchemes(std::string_view text) {
  if (text.empty()) return {};
  try {
    return Json::Parse(text, "painting schemes")["dataList"].Or(Schemes());
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return {};
  }
}

}  // namespace

void CarPaintingDataOld::Init(std::string id) {
  carID = std::move(id);
  LoadData();
}

// CarPaintingData uses the same key, so both stores share one selection per car.
int CarPaintingDataOld::currentSelectID() const { return Prefs::GetInt("CarPaintingData" + carID + "SelectID"); }

void CarPaintingDataOld::SetCurrentSelectID(int value) { Prefs::SetInt("CarPaintingData" + carID + "SelectID", value); }

CarPaintingDataUnit* CarPaintingDataOld::CurrentData() {
  const size_t count = defaultDataList.size() + customDataList.size();
  if (count == 0) return nullptr;
  // A negative selection turns into a huge unsigned number, so the single comparison below sends
  // it to 0 too.
  const auto selected = static_cast<size_t>(currentSelectID());
  const size_t index = selected < count ? selected : 0;
  return index < defaultDataList.size() ? &defaultDataList[index] : &customDataList[index - defaultDataList.size()];
}

void CarPaintingDataOld::LoadData() {
  defaultDataList = ReadSchemes(Files::Read(DefaultFile(DefaultName())).value_or(""));
  // Has to be set after every read, since the flag is not among the stored fields.
  for (CarPaintingDataUnit& scheme : defaultDataList) scheme.isDefault = true;
  customDataList = ReadSchemes(Prefs::GetString(CustomKey()));
  if (customDataList.empty()) CreateNullData();
}

void CarPaintingDataOld::SaveCustomData() const { Prefs::SetString(CustomKey(), WriteSchemes(customDataList)); }

void CarPaintingDataOld::SaveDefaultData() const {
  Files::Write(DefaultFile(DefaultName()), WriteSchemes(defaultDataList));
}

void CarPaintingDataOld::CreateNullData() {
  customDataList.emplace_back();
  SaveCustomData();
}

void CarPaintingDataOld::DeleteData(int index) {
  const auto customIndex = index - std::ssize(defaultDataList);
  if (customIndex < 0 || customIndex >= std::ssize(customDataList)) return;
  customDataList.erase(customDataList.begin() + customIndex);
  SaveCustomData();
  // With 3 selected, deleting 1 gives 2, deleting 3 gives 0, and deleting 4 changes nothing.
  if (index <= currentSelectID()) SetCurrentSelectID(index == currentSelectID() ? 0 : currentSelectID() - 1);
}

void CarPaintingTxt::TestWrite() const { Files::Write(DefaultFile(fileName), fileInfo); }

void CarPaintingTxt::TestRead() const { Log::Info(Files::Read(DefaultFile(fileName)).value_or("")); }

}  // namespace carbox
