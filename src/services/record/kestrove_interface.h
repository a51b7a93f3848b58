#pragma once

#include <string>
#include <string_view>

#include "services/config/service_config.h"

namespace carbox {

/// The publisher record: the switches with which the publisher steers adverts, analytics and the store prompts.
/// The fields are named as in its JSON form.
struct KestroveInterface {
  /// Absent members keep their defaults. An empty text gives the defaults; so does an unreadable one, which is logged.
  static KestroveInterface Parse(std::string_view text);

  // The service's own verdicts. A status of 1 is normal play; an error message rejects the record.
  int market_reviwed_status = 0;
  std::string errMsg;

  // Banners: the first network whose switch is 1 serves them.
  int ctrl_admob_banner_switch = 0;
  int ctrl_fb_banner_switch = 0;
  int ctrl_tencent_banner_switch = 0;
  int ctrl_banner_switch = 0;
  int ctrl_left_banner_switch = 0;
  int ctrl_bu_banner_switch = 0;

  // Interstitials: the master switch, then one for each network.
  int ctrl_pop_switch = 0;
  int ctrl_admob_pop_switch = 0;
  int ctrl_fb_pop_switch = 0;
  int ctrl_unityad_pop_switch = 0;
  int ctrl_mango_pop_switch = 0;
  int ctrl_vungle_pop_switch = 0;
  int ctrl_tencent_pop_switch = 0;
  int ctrl_left_pop_switch = 0;
  int ctrl_bu_pop_switch = 0;
  int ctrl_bu_splash_switch = 0;
  int ctrl_bu_videoad_switch = 0;

  // The same for the "unsafe" moments, which only overseas builds tell apart.
  int ctrl_unsafe_admob_pop_switch = 0;
  int ctrl_unsafe_fb_pop_switch = 0;
  int ctrl_unsafe_unityad_pop_switch = 0;
  int ctrl_unsafe_mango_pop_switch = 0;
  int ctrl_unsafe_vungle_pop_switch = 0;
  int ctrl_unsafe_tencent_pop_switch = 0;
  int ctrl_unsafe_left_pop_switch = 0;
  int ctrl_unsafe_bu_pop_switch = 0;
  int ctrl_unsafe_bu_splash_switch = 0;
  int ctrl_unsafe_bu_videoad_switch = 0;

  // Interstitial priorities, 0..999, lowest first.
  int admob_pop_level = 0;
  int tencent_pop_level = 0;
  int mango_pop_level = 0;
  int unityad_pop_level = 0;
  int vungle_pop_level = 0;
  int fb_pop_level = 0;
  int left_pop_level = 0;
  int bu_pop_level = 0;
  int bu_splash_level = 0;
  int bu_videoad_level = 0;

  // Interstitial cool-downs, s.
  int ctrl_admob_pop_time = 0;
  int ctrl_unityad_pop_time = 0;
  int ctrl_fb_pop_time = 0;
  int ctrl_mango_pop_time = 0;
  int ctrl_vungle_pop_time = 0;
  int ctrl_tencent_pop_time = 0;
  int ctrl_bu_pop_time = 0;
  int ctrl_bu_splash_time = 0;
  int ctrl_bu_videoad_time = 0;

  // Rewarded videos.
  int encouraged_ad_strategy = 0;
  int encouraged_ad_strategy_unityad_switch = 0;
  int encouraged_ad_strategy_vungle_switch = 0;
  int encouraged_ad_strategy_buad_switch = 0;

  // Adverts at start-up and behind buttons.
  int loading_left_pop_switch = 0;
  int loading_admob_pop_switch = 0;
  int loading_mango_pop_switch = 0;
  int loading_fb_pop_switch = 0;
  int loading_tencent_pop_switch = 0;
  int button_left_pop_switch = 0;
  int button_unityad_pop_switch = 0;
  int button_vungle_pop_switch = 0;
  int loading_bu_pop_switch = 0;

  // The rating and update prompts.
  int comment_ctrl_switch = 0;
  std::string comment_content;
  std::string comment_btnok;
  std::string comment_btncancel;
  std::string comment_download_link;
  int itunes_is_forced = 0;
  int itunes_update_ctrl_switch = 0;
  std::string itunes_update_content;
  std::string itunes_update_btnok;
  std::string itunes_update_btncancel;
  std::string itunes_updated_url;

  // Identifiers for the networks and the analytics service.
  std::string ctrl_admob_banner_id = ServiceConfig::AdMobBannerID();
  std::string tencent_app_key;
  std::string ctrl_tencent_banner_id;
  std::string ctrl_tencent_pop_id;
  std::string ctrl_admob_pop_id = ServiceConfig::AdMobInterstitialID();
  std::string ctrl_fb_banner_id = ServiceConfig::FacebookBannerID();
  std::string ctrl_fb_pop_id = ServiceConfig::FacebookInterstitialID();
  std::string ctrl_banner_iphone_id = ServiceConfig::MogoIDiPhone();
  std::string ctrl_banner_ipad_id = ServiceConfig::MogoIDiPad();
  std::string unityad_code = ServiceConfig::UnityAppID();
  std::string vungle_code;
  std::string umeng_code = ServiceConfig::UmengID();
  std::string umeng_Channel = ServiceConfig::UmengChannel();
  std::string flurry_key;
  std::string ctrl_left_banner_id;
  std::string ctrl_left_pop_id;
  std::string ctrl_fixed_pop_id;
  std::string ctrl_bu_appid;
  std::string ctrl_bu_banner_id;
  std::string ctrl_bu_pop_id;
  std::string ctrl_bu_splash_id;
  std::string ctrl_bu_videoad_id;
  std::string ctrl_bu_rewardad_id;
  std::string ctrl_bu_nativead_id;

  // Carried for the publisher's other games.
  int ctrl_internal_01 = 0;
  int ctrl_internal_02 = 0;
  int ctrl_internal_03 = 0;
  int ctrl_internal_04 = 0;
  int ctrl_internal_05 = 0;
  int girl_start = 0;
  int ctrl_unlock_img_switch = 0;
  std::string girl_img_url;
  std::string ctrl_btn_img_url_01;
  std::string ctrl_btn_img_url_02;
  std::string ctrl_btn_img_url_03;
  std::string ctrl_btn_img_url_04;
  int ctrl_ad_percent = 300;
  int ctrl_bu_nativead_switch = 0;
  int ctrl_areas_strategy = 0;

  void Fields(auto& field);
};

}  // namespace carbox
