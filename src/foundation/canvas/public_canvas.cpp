/*
 * Reports save trouble through pop-ups: a damaged save when the canvas starts, and failed writes
 * as they happen.
 */
#include "foundation/canvas/public_canvas.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/store/save_file.h"
#include "foundation/popups/pop_up_panel.h"

namespace carbox {

// Slightly above 4 / 3, so a screen of exactly 4:3 passes despite rounding.
bool PublicCanvas::IsPad() { return Screen::Aspect() <= 1.3343334f; }

void PublicCanvas::Start() { ReportSaveTrouble(); }

void PublicCanvas::ReportSaveTrouble() {
  SaveFile& save = Shared<SaveFile>();
  if (!save.MovedAside().empty()) PopUpPanel::Show("存档已损坏，游戏将从头开始。\n原存档仍保留在数据文件夹中。");
  save.writeFailed.Subscribe(*this, [](const std::string& /*reason*/) {
    PopUpPanel::Show("进度暂时无法保存，请检查存储空间。\n游戏会自动重试。");
  });
}

}  // namespace carbox
