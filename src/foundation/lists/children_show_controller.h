#pragma once

#include "engine/core/component.h"

namespace carbox {

/// Marks an object that is shown only under one key.
class ChildrenShowUnitBase : public Component {
 public:
  virtual std::string CheckKey() const { return {}; }
};

/// Shows exactly those units under it whose key is its own. A subclass that overrides Awake or Update calls these.
class ChildrenShowControllerBase : public Component {
 public:
  virtual std::string CheckKey() const { return {}; }
  virtual void Reflash();

  void Awake() override;
  void Update() override;

 protected:
  std::vector<Ref<ChildrenShowUnitBase>> unitList;

 private:
  std::string lastCheckKey;
};

class ChildrenShowUnitText : public ChildrenShowUnitBase {
 public:
  std::string showKey;

  std::string CheckKey() const override { return showKey; }
};

class ChildrenShowControllerText : public ChildrenShowControllerBase {
 public:
  std::string showKey;

  std::string CheckKey() const override { return showKey; }
};

}  // namespace carbox
