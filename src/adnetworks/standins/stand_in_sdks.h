#pragma once

#include "engine/bridge/class_registry.h"

// The classes of each vendor's SDK. The real ones exist only on a phone; these answer through the local presenter.
namespace carbox {

bridge::ClassRegistry& PangleSdk();
bridge::ClassRegistry& GdtSdk();
/// The engine vendor's video network.
bridge::ClassRegistry& VideoNetworkSdk();
/// The anti-addiction SDK of the HaoYouKuaiBao channel, which lets everybody play.
bridge::ClassRegistry& HykbSdk();

// Each channel's SDK, with the glue classes and activity methods that the app adds for it.
bridge::ClassRegistry& OppoSdk();
bridge::ClassRegistry& AdUnionSdk();
bridge::ClassRegistry& VivoSdk();
bridge::ClassRegistry& XiaomiSdk();
bridge::ClassRegistry& HuaweiSdk();
bridge::ClassRegistry& JiuYouSdk();

/// The app's own Java classes, which all channels share.
bridge::ClassRegistry& AppClasses();
inline constexpr const char* kBannerViewTool = "com.tovra.game.AndroidADTool";
inline constexpr const char* kWechatEntryActivity = "com.lumbertrove.quentaAndroid.wxapi.WXEntryActivity";

}  // namespace carbox
