#pragma once

#include "engine/ui/fwd.h"
#include "services/latest_instance.h"

namespace carbox {

class Texture;

/// One house advert: a picture that links somewhere.
class KVScreenADUnit : public Component {
 public:
  std::string imageUrl, linkUrl;
  int ID = 0;                        ///< the number of its online parameters
  std::shared_ptr<Texture> texture;  ///< none unless the download has succeeded

  /// Starts the download, which is not retried.
  void Init(std::string imageURL, std::string linkURL);
};

/// Shows one house advert over the whole screen.
class KVScreenADCanvas : public Component {
 public:
  Ref<ui::Image> adImage;

  void Show(KVScreenADUnit& adUnit);
  /// Opens the advert's link and closes.
  void TouchAD();
  void Close() { Object().SetActive(false); }

 private:
  Ref<KVScreenADUnit> currentADUnit;
};

/// The publisher's own promotions, as the online parameters list them. They stay off until those have arrived.
class KVScreenAD : public LatestInstance<KVScreenAD> {
 public:
  static void ShowAD();
  /// The earliest moment for the next advert, in local seconds since the start of year 1. It survives restarts.
  static int64_t NextADTime();
  static void SetNextADTime(int64_t seconds);

  Ref<KVScreenADCanvas> canvas;
  std::vector<Ref<KVScreenADUnit>> adList;

  /// Adds the adverts that the online parameters name.
  void Init();
  /// Shows one of the downloaded adverts at random, unless it is too soon or the game is in review mode.
  void ToShowAD();
};

}  // namespace carbox
