#pragma once

#include <chrono>
#include <thread>

#include "content/content.h"
#include "content/screens/screens.h"
#include "content/services/services.h"
#include "engine/adverts/presenter.h"
#include "engine/bridge/runtime.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/http/links.h"
#include "engine/render/bitmap.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "services/adverts/kv_ad_manager.h"
#include "support/world_test.h"

namespace carbox {

/// A world with the game's templates, which records what the publishing layer says to the bridge and to the game.
class PublishingTest : public WorldTest {
 protected:
  PublishingTest() {
    content::RegisterContent();
    Scenes::Register("Boot", [](SceneBuilder& scene) {
      content::AddSdkRoot(scene);
      content::AddPublicCanvas(scene);
    });
    Scenes::Register("Empty", [](SceneBuilder&) {});
    KVADManager::onRewardComplete.Subscribe(listener, [this] { reports += "+"; });
    KVADManager::onRewardUnFinish.Subscribe(listener, [this] { reports += "-"; });
    Shared<bridge::Runtime>().onCall.Subscribe(listener, [this](const auto& receiver, auto method, const auto& args) {
      std::vector<std::string> texts;
      for (const bridge::Value& argument : args) texts.push_back(argument.ToString());
      calls.push_back({receiver, std::string(method), args,
                       fmt::format("{}.{}({})", receiver.ClassName(), method, fmt::join(texts, ", "))});
    });
    http::SetLinkOpener([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
  }

  /// Starts the SDK root with `switches` set in the built-in record, and waits until every network has loaded.
  void Boot(std::initializer_list<std::pair<std::string, int>> switches = {}) {
    for (const auto& [name, value] : switches) Settings::Override("publisher.record." + name, std::to_string(value));
    Scenes::Load("Boot");
    RunFor(3.5f);
  }

  /// Steps frames while the wall clock runs, for what waits on a server.
  bool Await(const std::function<bool()>& done, float frame = kFrame) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      world.Step(frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool AwaitLog(std::string_view part) {
    return Await([&] { return log.Contains(part); });
  }

  /// The advert that covers the screen a moment from now: its network and placement, or "".
  std::string Showing() {
    Step(8);
    const adverts::Advert* advert = presenter.Current();
    return advert ? advert->order.network + " " + advert->order.placement : "";
  }
  void CloseAdvert() {
    presenter.Close();
    Step(8);
  }

  bool Sees(std::string_view text) const {
    const auto texts = ui::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& each) { return each.text.find(text) != text.npos; });
  }
  /// Presses the uncovered button of that name.
  /// The picture of an SVG asset as the bytes of a PNG file, which is what a web server sends for a picture.
  std::string PngOf(std::string_view asset) {
    const std::string file = folder.Path() + "/download.png";
    EXPECT_TRUE(Bitmap::Decode(Files::ReadAsset(asset)).SavePng(file));
    return Files::Read(file).value_or("");
  }
  void Press(std::string_view name) {
    Step();
    for (const ui::Pressable& each : ui::Pressables()) {
      if (each.name == name && !each.covered) return each.object->Get<ui::Button>()->Click();
    }
    FAIL() << name << " cannot be pressed";
  }

  int CountCalls(std::string_view part) const {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const Call& call) { return call.text.find(part) != part.npos; });
  }
  int CountLogged(std::string_view part) const {
    return static_cast<int>((log.text.size() - ReplaceAll(log.text, part, "").size()) / part.size());
  }

  struct Call {
    bridge::Object receiver;
    std::string method;
    bridge::Args args;
    std::string text;  ///< "Class.method(a, b)"
  };

  adverts::Presenter& presenter = Shared<adverts::Presenter>();
  std::vector<Call> calls;
  std::vector<std::string> links;
  std::string reports;  ///< "+" for each reward and "-" for each video given up
  Tracked listener;
};

}  // namespace carbox
