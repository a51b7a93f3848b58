#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "foundation/templates/singleton.h"

namespace carbox {

class PaintingCardData;
class PaintingCardCountShowUnit;

/// The top bar's counts of spray cards, one for each kind.
class PaintingCardCountShowPane : public SingletonBehaviour<PaintingCardCountShowPane> {
 public:
  Prefab unitClone;
  Ref<GameObject> layout;
  std::vector<Ref<PaintingCardCountShowUnit>> unitList;

  /// Needs the card manager to exist already.
  void Start() override;

  void ShowAll();
  /// Exactly the counts of these card ids.
  void SetShow(const std::vector<std::string>& ids);
  void SetShowData(const std::vector<std::shared_ptr<PaintingCardData>>& showList);

 private:
  void Create();
};

class PaintingCardCountShowUnit : public Component {
 public:
  Ref<ui::Image> cardMark;
  Ref<ui::Text> cardCountText;
  std::shared_ptr<PaintingCardData> cardData;

  void Update() override;
  void AddButton();
};

}  // namespace carbox
