/*
 * Lays out a page of buttons that try out development helpers, each from a small function or an
 * inline handler. Some helpers are components, so their button is wrapped in a Widget that creates
 * the component and hands it to the click handler. Results mostly appear in a popup, so the
 * lasting objects and the UI manager are set up before the page. A second, much smaller scene
 * holds just the editor menu component.
 */
#include "content/dev/tools_scene.h"

#include "content/scenes/scenes.h"
#include "content/screens/screens.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/ui_manager.h"
#include "foundation/devtools/authoring_tools.h"
#include "foundation/devtools/debug_overlays.h"
#include "foundation/devtools/trials.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/popups/tip_panel.h"

namespace carbox::content {
namespace {

using namespace ui;

Node Tool(std::string name, std::string text, Handler<> onClick) {
  return SecondaryButton(std::move(name), std::move(text), std::move(onClick));
}

// Excel2Json's result decides the message: the target folder on success, the source folder on
// failure.
void ConvertSpreadsheets() {
  const std::string from = Files::DataPath("excel"), to = Files::DataPath("json");
  PopUpPanel::Show(Excel2Json2Cs::Excel2Json(from, to) ? "已写入 " + to : "无法转换 " + from + " 中的表格");
}

// Encrypts and decrypts in one go and shows both texts, so a wrong round trip is visible at a
// glance. An invalid_argument ends up as a popup message; other exceptions pass through.
void TryCipher() {
  try {
    const std::string encrypted = AES::encrypt("汽车沙盒");
    PopUpPanel::Show(encrypted + "\n" + AES::decrypt(encrypted));
  } catch (const std::invalid_argument& error) {
    PopUpPanel::Show(error.what());
  }
}

Node JsonTool() {
  // The sample data is set while the widget is built, before any click. The click writes it out
  // and loads it again, and the popup reads trial.data afterwards, so it shows what the round trip
  // left there.
  return Widget<JsonTest>("JsonTest", [](JsonTest& trial) {
    trial.data.showName = "样车";
    trial.SetBodyColor(theme::kAccent);
    return Tool("JsonTest", "JSON 往返", [&trial] {
      trial.ToJson();
      trial.LoadJson();
      PopUpPanel::Show(trial.data.showName + " " + trial.data.bodyColor);
    });
  });
}

Node SpriteTool() {
  return Widget<TestLoadSprite>("TestLoadSprite", [](TestLoadSprite& trial) {
    // Set before the button can be pressed, since the click calls Test_1 without arguments.
    trial.path = "art/cup.svg";
    return Tool("TestLoadSprite", "加载图片", {trial, &TestLoadSprite::Test_1})
        .Add({Picture().Size(56).Bind(trial.spriteRenderer)});
  });
}

Node EditorHookTool() {
  return Widget<UnitTest>("UnitTest", [](UnitTest& trial) {
    return Tool("UnitTest", "编辑器钩子", [&trial] {
      trial.Test_2();
      trial.Test_3();
    });
  });
}

Node TipTool() {
  return Widget<TipPanel>("TipPanel", [](TipPanel& tip) {
    // The banner starts 2000 left of its holder, out of view, and ToShow slides it in. It is bound
    // twice, as the pane that moves and as the text to fill.
    const Node banner = Chip("info").At(Anchor::Center, {-2000, 0}).Bind(tip.pane).Bind(tip.showText);
    return Box({Tool("TipButton", "滑入提示", [&tip] { tip.ToShow("这是一条提示", 1); }).At(Anchor::Bottom, {0, 120}),
                Node().At(Anchor::Top, {0, -160}).Add({banner})});
  });
}

Node ToolsPage() {
  const Node addButton = Widget<DebugAddButton>("DebugAddButton", [](DebugAddButton& button) {
    return PrimaryButton("DebugAddButton", "加满钱包", {button, &DebugAddButton::TouchButton});
  });
  const Node tools =
      Grid({380, theme::kControlHeight}, 3,
           {addButton, JsonTool(), SpriteTool(), EditorHookTool(), Tool("Cipher", "加密往返", TryCipher),
            Tool("Excel2Json", "表格转 JSON", ConvertSpreadsheets),
            Tool("OpenFolder", "打开数据文件夹", [] { OpenFolder::OpenDirectory(Files::DataFolder()); }),
            Tool("PopItemUp", "图片弹窗", [] { PopItemUpPanel::Show("带图片的消息", "art/gift.svg"); })});
  // The tip and the wallet bar come after the panel, so that they lie on top of it. The wallet bar
  // also lets the effect of the wallet button be seen.
  return Box({Backdrop(), Panel({Title("开发工具"), tools}), TipTool(), WalletBar()}).With<BBtouch>();
}

void BuildToolsScene(SceneBuilder& scene) {
  AddLastingObjects(scene);
  GameObject& canvas = scene.Add("ToolsCanvas");
  // The canvas must exist first, because its transform becomes the manager's root and the page is
  // built into the same object.
  canvas.Add<UI_Manager>().rootRt = AddCanvas(canvas).Transform();
  ToolsPage().Build(canvas);
  GameObject& menu = scene.Add("TestGUI");
  menu.Add<TestGUIScene>();
  menu.Add<FPSDisplay>();
}

}  // namespace

void RegisterToolsScenes() {
  Scenes::RegisterDev("ToolsScene", BuildToolsScene);
  Scenes::RegisterDev("EditorMenuScene", [](SceneBuilder& scene) { scene.Add("TestGUI").Add<TestGUIEditorScene>(); });
}

}  // namespace carbox::content
