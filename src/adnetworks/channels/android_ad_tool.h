#pragma once

#include "engine/bridge/object.h"

namespace carbox {

/// Holds the banner of the SDKs that deliver theirs as a view. The work runs later, in order, on the Android UI thread.
class AndroidADTool {
 public:
  static void AddBannerView(const bridge::Object& bannerView);
  static void ShowBanner();
  static void HideBanner();
  /// The reaction to a banner whose first argument is its freshly loaded view.
  static void AddAndShow(const bridge::Args& args);
};

}  // namespace carbox
