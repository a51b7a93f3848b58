/*
 * Joins the JSON tables with the car models into what the shop and the assembly code look up.
 * LoadDatabase makes the categories, then the layout, then the items, blueprints and vehicle
 * record of each car, in that order because later steps look up what earlier ones added. Tables
 * holds the cars for sale, the refit parts and the tunings, and the accessors at the end read from
 * that one shared copy. Loading a car fetches the Database resource, so RegisterCatalogue has to
 * run before the tables are first asked for.
 */
#include "content/garage/catalogue.h"

#include <fmt/format.h>

#include "content/cars/car_models.h"
#include "content/garage/car_pictures.h"
#include "content/garage/car_templates.h"
#include "content/painting/painting_catalogue.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/tuning/tuning_check.h"

namespace carbox::content {
namespace {

constexpr int kAxleCount = 2;

/// A row of parts.json.
struct CategoryEntry {
  std::string id, title;
  std::vector<int> prices;  ///< in cards, by a part's grade

  void Fields(auto& field) {
    field.Required("id", id);
    field.Required("title", title);
    field.Required("prices", prices);
  }
  // A grade past the end takes the last price: with prices 10, 20 and 30, grade 1 costs 20 and
  // grade 5 costs 30. With no prices at all the result is 0.
  int PriceOf(int grade) const { return prices.empty() ? 0 : prices[std::min<size_t>(grade, prices.size() - 1)]; }
};

// The returned reference stays valid while the table grows, because the table holds pointers and
// the object itself does not move.
template <class T>
T& AddAsset(Assets<T>& table, const std::string& id) {
  T& asset = *table.emplace_back(std::make_shared<T>());
  asset.name = id;
  return asset;
}

/// All cars share one layout.
void AddLayout(Database& database) {
  const auto onEachAxle = [&](std::string_view id) {
    // Both axles get the same category object.
    return Assets<ItemCategory>(kAxleCount, database.GetItemCategory(id));
  };
  BlueprintCategory& layout = AddAsset(database.blueprintCategories, "Car");
  layout.wheelStyle = WheelStyle::Assembly;
  layout.axeWheelCategorys = layout.axeWheelHubCategorys = onEachAxle("WheelHub");
  layout.axeTireCategorys = onEachAxle("Tire");
  layout.axeCaliperCategorys = onEachAxle("Caliper");
  layout.bodyCategory = database.GetItemCategory(kBodyRowId);
  for (const CarPartSlot& slot : kCarPartSlots)
    layout.blueprintCategoryDetailDatas.push_back({slot.slotId, database.GetItemCategory(slot.category)});
}

/// Adds a car's items of one category to the catalogue and gives them, the factory's first.
Assets<ItemEntity> AddItems(Database& database, const CarModelInfo& model, const CategoryEntry& category) {
  Assets<ItemEntity> items;
  if (category.id == kBodyRowId) {
    ItemEntity& body = AddAsset(items, model.id + "_Body");
    body.descriptionName = model.title;
    body.assetLink = AssetLink(CarBodyPath(model.id));
  }
  for (const CarPartInfo& part : CarParts(model.id)) {
    if (part.category != category.id) continue;
    ItemEntity& item = AddAsset(items, fmt::format("{}_{}_{}", model.id, part.category, part.variant));
    item.descriptionName = part.title;
    // The item is already in the list, so its index is one less than the size; the third door gets
    // 2, which is also the style its picture is built with.
    item.icon = PartPicture(model.id, part, items.size() - 1);
    // An empty part remains an item with a title and a picture, so it can be listed, but it has no
    // asset to load and no price set here.
    if (part.empty) continue;
    item.assetLink = AssetLink(CarPartPath(model.id, part));
    item.price = category.PriceOf(part.grade);
  }
  for (const auto& item : items) {
    item->category = database.GetItemCategory(category.id);
    database.itemEntities.push_back(item);
  }
  return items;
}

void AddVehicle(Database& database, const CarModelInfo& model, const std::vector<CategoryEntry>& categories) {
  BlueprintModifiedRangeData& range = AddAsset(database.blueprintModifiedRangeDatas, "Range_" + model.id);
  range.category = database.blueprintCategories.front();
  // The category has to be set before this call, and the rows are searched after it.
  range.OnCategoryChanged();
  for (const CategoryEntry& category : categories)
    if (auto* row = FindRow(range.blueprintModifiedRowDatas, category.id))
      row->modifiableItems = AddItems(database, model, category);

  BlueprintConfigData& factory = AddAsset(database.itemBlueprintConfigDatas, BlueprintId(model.id));
  factory.itemBlueprintCategory = range.category;
  factory.OnCategoryChanged();
  for (TireDisplayData& tires : factory.tireDisplayDatas) tires.thickness = model.tireThickness;
  for (BlueprintConfigRowData& row : factory.itemBlueprintRowDatas) {
    const auto& items = range.GetBlueprintModifiedRowData(row.itemCategory->ID())->modifiableItems;
    // The first item is the one the car leaves the factory with; a category without items leaves
    // the row's part unset.
    if (!items.empty()) row.itemEntity = items.front();
    row.materialDisplayData.colors = {model.color};
  }

  VehiclePaitingData& vehicle = AddAsset(database.vehiclePaitingDatas, model.id);
  // Here back() means the blueprint and the range added above, so nothing may be added to those
  // two tables in between.
  vehicle.blueprintConfigData = database.itemBlueprintConfigDatas.back();
  vehicle.modifiedRangeData = database.blueprintModifiedRangeDatas.back();
}

std::shared_ptr<Database> LoadDatabase() {
  auto database = std::make_shared<Database>();
  const auto categories = Json::LoadAsset("catalogue/parts.json").As<std::vector<CategoryEntry>>();
  for (const CategoryEntry& category : categories)
    AddAsset(database->itemCategories, category.id).descriptionName = category.title;
  AddLayout(*database);
  for (const CarModelInfo& model : CarModels()) AddVehicle(*database, model, categories);
  AddPaintingCatalogue(*database);
  return database;
}

std::shared_ptr<CarData> LoadCar(const Json& entry) {
  auto car = std::make_shared<CarData>();
  car->id = car->prefabName = entry["id"].As<std::string>();
  const auto& models = CarModels();
  const auto model = std::find_if(models.begin(), models.end(), [&](const auto& each) { return each.id == car->id; });
  // The check comes before model is read through, as an unknown id leaves it at the end of the
  // list.
  if (model == models.end()) entry["id"].Fail("is not a model in cars/index.json");

  car->title = model->title;
  car->type = Json::From(model->type).As<CarType>();
  car->carDefaultColor = model->color;
  car->price = car->money = entry["price"].As<int>();
  car->jiasu = entry["jiasu"].As<std::string>();
  car->carSprite = CarPicture(car->id);
  car->colorMaterial = CarColorMaterial(car->id);
  car->vehicleData = Resources::Load<Database>(Database::kResourcePath)->GetVehiclePaitingData(car->id);
  return car;
}

std::shared_ptr<CarRefitData> LoadRefitPart(const Json& entry) {
  // In the order of CarRefitType.
  constexpr std::array kIcons{"engine",     "turbo",   "wheel",       "exhaust", "chip",
                              "brake_disc", "gearbox", "intercooler", "exhaust"};
  auto part = std::make_shared<CarRefitData>(entry.As<CarRefitData>());
  // Looked up by the number of the type, with at() throwing for a number beyond the nine icons.
  part->icon = kIcons.at(static_cast<size_t>(part->refiType));
  return part;
}

struct Tables {
  Tables() {
    for (const Json& entry : Json::LoadAsset("catalogue/cars.json").Items()) cars.push_back(LoadCar(entry));
    const Json parts = Json::LoadAsset("catalogue/refit.json");
    if (parts.Size() > ModificationUpgrades().size()) parts.Fail("has more parts than a car has slots for");
    for (const Json& entry : parts.Items()) refitParts.push_back(LoadRefitPart(entry));
  }

  Assets<CarData> cars;
  Assets<CarRefitData> refitParts;
  // Loaded before the constructor's body runs, as members are initialised first.
  Json tunings = Json::LoadAsset("catalogue/tuning.json");
};

}  // namespace

void RegisterCatalogue() { Resources::Provide<Database>(Database::kResourcePath, LoadDatabase); }

const Assets<CarData>& CatalogueCars() { return Shared<Tables>().cars; }

const Assets<CarRefitData>& RefitParts() { return Shared<Tables>().refitParts; }

// Converts the car's entry anew on each call and returns it by value, so the caller may change the
// result. A value outside its range is reported against its own field in the JSON.
ModificationRuntimeData FactoryTuning(std::string_view carId) {
  const Json entry = Shared<Tables>().tunings[carId];
  auto tuning = entry.As<ModificationRuntimeData>();
  // A stored tuning is held to the same ranges, and would lose such a value.
  if (const auto field = FieldOutOfRange(tuning)) entry[*field].Fail("is outside the range of a tuning");
  return tuning;
}

std::string BlueprintId(std::string_view carId) { return fmt::format("Blueprint_{}", carId); }

}  // namespace carbox::content
