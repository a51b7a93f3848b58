/*
 * Forwards banner calls to the Android view tool as posted jobs, with a new tool object for each
 * call.
 */
#include "adnetworks/channels/android_ad_tool.h"

#include "adnetworks/standins/stand_in_sdks.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

void Post(const char* method, const bridge::Args& args = {}) {
  // Captures by value, since the job may run after the caller's arguments are gone.
  KVUtils::ActionRunRannable([=] { AppClasses().New(kBannerViewTool).Call(method, args); });
}

}  // namespace

void AndroidADTool::AddBannerView(const bridge::Object& bannerView) { Post("AddBannerView", {bannerView}); }
void AndroidADTool::ShowBanner() { Post("ShowBannerView"); }
void AndroidADTool::HideBanner() { Post("HideBannerView"); }

void AndroidADTool::AddAndShow(const bridge::Args& args) {
  AddBannerView(args[0].AsObject());
  ShowBanner();
}

}  // namespace carbox
