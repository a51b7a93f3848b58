#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace carbox {

/// A currency that prices are given in. This base only counts, and lets every purchase through.
class PriceDataBase {
 public:
  std::string id;
  std::string showName;
  ui::Sprite sprite;

  virtual ~PriceDataBase() = default;

  /// The amount that the player holds.
  virtual int Count() const { return count; }
  virtual void SetCount(int value) { count = value; }
  virtual void AddCount(int value);
  virtual bool CheckCanBuy(int /*value*/) { return true; }
  virtual bool CheckAndPay(int /*value*/) { return true; }
  virtual void Init() {}

 private:
  int count = 0;
};

/// The wallet's money or keys, by `id`: `Resources::Load<PriceDataBase>("Price/Money")`, or "Price/Key".
class GamePriceData : public PriceDataBase {
 public:
  int Count() const override;
  void SetCount(int value) override;
  bool CheckCanBuy(int value) override;
  bool CheckAndPay(int value) override;
};

struct PriceData {
  int value = 0;

  PriceData Clone() const { return *this; }
  void Fields(auto& field) { field("value", value); }
};

}  // namespace carbox
