/*
 * Turns the publisher's JSON text into a filled record. Parse screens out blank text, reads the
 * rest and converts it to the struct, while Fields is the table that ties each JSON key to the
 * member of the same name. Because a problem with the data ends in a default record and not in an
 * exception, callers get a complete object either way. Nothing is kept between calls, so each
 * Parse stands alone.
 */
#include "services/record/kestrove_interface.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace carbox {

// The visitor gets each key with a reference to its member, so it can write the member as well as
// read it. A new member of the struct needs a line here too, or it stays at its default whatever
// the record says. As a template whose body stands in this source file, it has to be instantiated
// here for any visitor type that another source file wants to use.
void KestroveInterface::Fields(auto& field) {
  // The key is part of the record's format, so its spelling must match what the publisher sends.
  // Tidying the string alone would leave the status at 0, which is not normal play.
  field("market_reviwed_status", market_reviwed_status);
  field("errMsg", errMsg);
  field("ctrl_admob_banner_switch", ctrl_admob_banner_switch);
  field("ctrl_fb_banner_switch", ctrl_fb_banner_switch);
  field("ctrl_tencent_banner_switch", ctrl_tencent_banner_switch);
  field("ctrl_banner_switch", ctrl_banner_switch);
  field("ctrl_left_banner_switch", ctrl_left_banner_switch);
  field("ctrl_bu_banner_switch", ctrl_bu_banner_switch);
  field("ctrl_pop_switch", ctrl_pop_switch);
  field("ctrl_admob_pop_switch", ctrl_admob_pop_switch);
  field("ctrl_fb_pop_switch", ctrl_fb_pop_switch);
  field("ctrl_unityad_pop_switch", ctrl_unityad_pop_switch);
  field("ctrl_mango_pop_switch", ctrl_mango_pop_switch);
  field("ctrl_vungle_pop_switch", ctrl_vungle_pop_switch);
  field("ctrl_tencent_pop_switch", ctrl_tencent_pop_switch);
  field("ctrl_left_pop_switch", ctrl_left_pop_switch);
  field("ctrl_bu_pop_switch", ctrl_bu_pop_switch);
  field("ctrl_bu_splash_switch", ctrl_bu_splash_switch);
  field("ctrl_bu_videoad_switch", ctrl_bu_videoad_switch);
  // These repeat the ten switches from ctrl_admob_pop_switch to ctrl_bu_videoad_switch. The
  // master, ctrl_pop_switch, has no such twin.
  field("ctrl_unsafe_admob_pop_switch", ctrl_unsafe_admob_pop_switch);
  field("ctrl_unsafe_fb_pop_switch", ctrl_unsafe_fb_pop_switch);
  field("ctrl_unsafe_unityad_pop_switch", ctrl_unsafe_unityad_pop_switch);
  field("ctrl_unsafe_mango_pop_switch", ctrl_unsafe_mango_pop_switch);
  field("ctrl_unsafe_vungle_pop_switch", ctrl_unsafe_vungle_pop_switch);
  field("ctrl_unsafe_tencent_pop_switch", ctrl_unsafe_tencent_pop_switch);
  field("ctrl_unsafe_left_pop_switch", ctrl_unsafe_left_pop_switch);
  field("ctrl_unsafe_bu_pop_switch", ctrl_unsafe_bu_pop_switch);
  field("ctrl_unsafe_bu_splash_switch", ctrl_unsafe_bu_splash_switch);
  field("ctrl_unsafe_bu_videoad_switch", ctrl_unsafe_bu_videoad_switch);
  // A level that the record leaves out is 0, the front of the order: a network without a level
  // comes before one that is given 10.
  field("admob_pop_level", admob_pop_level);
  field("tencent_pop_level", tencent_pop_level);
  field("mango_pop_level", mango_pop_level);
  field("unityad_pop_level", unityad_pop_level);
  field("vungle_pop_level", vungle_pop_level);
  field("fb_pop_level", fb_pop_level);
  field("left_pop_level", left_pop_level);
  field("bu_pop_level", bu_pop_level);
  field("bu_splash_level", bu_splash_level);
  field("bu_videoad_level", bu_videoad_level);
  // Nine cool-downs face ten levels, as left_pop_level has no partner here. One that is left out
  // means 0 s.
  field("ctrl_admob_pop_time", ctrl_admob_pop_time);
  field("ctrl_unityad_pop_time", ctrl_unityad_pop_time);
  field("ctrl_fb_pop_time", ctrl_fb_pop_time);
  field("ctrl_mango_pop_time", ctrl_mango_pop_time);
  field("ctrl_vungle_pop_time", ctrl_vungle_pop_time);
  field("ctrl_tencent_pop_time", ctrl_tencent_pop_time);
  field("ctrl_bu_pop_time", ctrl_bu_pop_time);
  field("ctrl_bu_splash_time", ctrl_bu_splash_time);
  field("ctrl_bu_videoad_time", ctrl_bu_videoad_time);
  field("encouraged_ad_strategy", encouraged_ad_strategy);
  field("encouraged_ad_strategy_unityad_switch", encouraged_ad_strategy_unityad_switch);
  field("encouraged_ad_strategy_vungle_switch", encouraged_ad_strategy_vungle_switch);
  field("encouraged_ad_strategy_buad_switch", encouraged_ad_strategy_buad_switch);
  field("loading_left_pop_switch", loading_left_pop_switch);
  field("loading_admob_pop_switch", loading_admob_pop_switch);
  field("loading_mango_pop_switch", loading_mango_pop_switch);
  field("loading_fb_pop_switch", loading_fb_pop_switch);
  field("loading_tencent_pop_switch", loading_tencent_pop_switch);
  field("button_left_pop_switch", button_left_pop_switch);
  field("button_unityad_pop_switch", button_unityad_pop_switch);
  field("button_vungle_pop_switch", button_vungle_pop_switch);
  field("loading_bu_pop_switch", loading_bu_pop_switch);
  field("comment_ctrl_switch", comment_ctrl_switch);
  field("comment_content", comment_content);
  field("comment_btnok", comment_btnok);
  field("comment_btncancel", comment_btncancel);
  field("comment_download_link", comment_download_link);
  field("itunes_is_forced", itunes_is_forced);
  field("itunes_update_ctrl_switch", itunes_update_ctrl_switch);
  field("itunes_update_content", itunes_update_content);
  field("itunes_update_btnok", itunes_update_btnok);
  field("itunes_update_btncancel", itunes_update_btncancel);
  field("itunes_updated_url", itunes_updated_url);
  // Some of these identifiers start from ServiceConfig and the others start empty. The
  // initialisers run whenever a record is built, even for blank text, so ServiceConfig is
  // consulted before any key is read.
  field("ctrl_admob_banner_id", ctrl_admob_banner_id);
  field("tencent_app_key", tencent_app_key);
  field("ctrl_tencent_banner_id", ctrl_tencent_banner_id);
  field("ctrl_tencent_pop_id", ctrl_tencent_pop_id);
  field("ctrl_admob_pop_id", ctrl_admob_pop_id);
  field("ctrl_fb_banner_id", ctrl_fb_banner_id);
  field("ctrl_fb_pop_id", ctrl_fb_pop_id);
  field("ctrl_banner_iphone_id", ctrl_banner_iphone_id);
  field("ctrl_banner_ipad_id", ctrl_banner_ipad_id);
  field("unityad_code", unityad_code);
  field("vungle_code", vungle_code);
  field("umeng_code", umeng_code);
  field("umeng_Channel", umeng_Channel);
  field("flurry_key", flurry_key);
  field("ctrl_left_banner_id", ctrl_left_banner_id);
  field("ctrl_left_pop_id", ctrl_left_pop_id);
  field("ctrl_fixed_pop_id", ctrl_fixed_pop_id);
  field("ctrl_bu_appid", ctrl_bu_appid);
  field("ctrl_bu_banner_id", ctrl_bu_banner_id);
  field("ctrl_bu_pop_id", ctrl_bu_pop_id);
  field("ctrl_bu_splash_id", ctrl_bu_splash_id);
  field("ctrl_bu_videoad_id", ctrl_bu_videoad_id);
  field("ctrl_bu_rewardad_id", ctrl_bu_rewardad_id);
  field("ctrl_bu_nativead_id", ctrl_bu_nativead_id);
  field("ctrl_internal_01", ctrl_internal_01);
  field("ctrl_internal_02", ctrl_internal_02);
  field("ctrl_internal_03", ctrl_internal_03);
  field("ctrl_internal_04", ctrl_internal_04);
  field("ctrl_internal_05", ctrl_internal_05);
  field("girl_start", girl_start);
  field("ctrl_unlock_img_switch", ctrl_unlock_img_switch);
  field("girl_img_url", girl_img_url);
  field("ctrl_btn_img_url_01", ctrl_btn_img_url_01);
  field("ctrl_btn_img_url_02", ctrl_btn_img_url_02);
  field("ctrl_btn_img_url_03", ctrl_btn_img_url_03);
  field("ctrl_btn_img_url_04", ctrl_btn_img_url_04);
  // The one integer in the record that does not default to 0: left out, it is 300.
  field("ctrl_ad_percent", ctrl_ad_percent);
  field("ctrl_bu_nativead_switch", ctrl_bu_nativead_switch);
  field("ctrl_areas_strategy", ctrl_areas_strategy);
}

KestroveInterface KestroveInterface::Parse(std::string_view text) {
  // Trimming makes text of nothing but spaces or line breaks count as empty, so it gives the
  // defaults without an error in the log.
  if (Trim(text).empty()) return {};
  try {
    // The object is built inside the try block, so a record that fails halfway is dropped whole
    // and none of its values reach the caller.
    return Json::Parse(text, "publisher record").As<KestroveInterface>();
  } catch (const DataError& error) {
    Log::Error("ex = {}", error.what());
    // A fresh default record has status 0 and an empty errMsg. By errMsg alone, a caller can't
    // tell unreadable text from a record that was accepted. Exceptions other than DataError are
    // not caught here and go on to the caller.
    return {};
  }
}

}  // namespace carbox
