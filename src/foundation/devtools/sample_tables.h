#pragma once

#include <string>
#include <vector>

/// Patterns to copy for a new data table; each reads from JSON with `Json::LoadAsset(path).As<MyDB>()`.
namespace carbox::SampleTables {

struct DataItem {
  int id = 0;
  std::string name;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
  }
};

struct CustomItem : DataItem {
  float hp = 100;

  void Fields(auto& field) {
    DataItem::Fields(field);
    field("hp", hp);
  }
};

struct CustomItem2 : DataItem {};

template <class T>
struct TemplateTable {
  std::vector<T> items;

  void Fields(auto& field) { field("items", items); }
};

using Table = TemplateTable<DataItem>;
using CustomTable = TemplateTable<CustomItem>;
using CustomTable2 = TemplateTable<CustomItem2>;

/// One table or two; the parameters are pairs of an item and its table.
template <class... ItemsAndTables>
struct Database;

template <class T0, class T1>
struct Database<T0, T1> {
  T1 table;

  void Fields(auto& field) { field("table", table); }
};

template <class T1, class T2, class T3, class T4>
struct Database<T1, T2, T3, T4> {
  T2 table1;
  T4 table2;

  void Fields(auto& field) {
    field("table1", table1);
    field("table2", table2);
  }
};

using MyDB = Database<CustomItem, CustomTable, CustomItem2, CustomTable2>;

}  // namespace carbox::SampleTables
