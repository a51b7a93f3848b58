/*
 * Calls named methods on proxies and bridged Java classes, and checks what the handlers hear, what
 * is logged and what is returned. Calls to a proxy wait for the next frame, while calls on a class
 * answer at once.
 */
#include "engine/bridge/proxy.h"
#include "engine/bridge/runtime.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace carbox::bridge {
namespace {

using Bridge = WorldTest;

TEST_F(Bridge, CallbacksAreChosenByArgumentCountAndArriveNextFrameInOrderEvenWhenPaused) {
  Time::SetScale(Time::kPausedScale);
  std::string heard;
  const Object listener =
      Proxy("Listener", {{"onFailed", 1, "plain {0}", [&] { heard += "1"; }},
                         {"onFailed", 2, "coded {0} {1}", [&](const Args& args) { heard += args[1].ToString(); }}});
  // Two arguments pick the second handler. The text "{2}" must reach the log as it is, not be
  // taken for another placeholder.
  listener.Call("onFailed", {true, "{2}"});
  listener.Call("onFailed", {7});
  EXPECT_EQ(heard, "");

  Step();
  EXPECT_EQ(heard, "{2}1");
  EXPECT_EQ(log.text, "coded True {2}\nplain 7\n");
}

TEST_F(Bridge, WhatIsUnknownIsLoggedAndAnswersWithADefault) {
  EXPECT_FALSE(Java().New("no.Such"));
  // The Android method takes no argument, so the extra one makes this call unknown and the answer
  // 0.
  EXPECT_EQ(Java().CallStatic("android.os.SystemClock", "elapsedRealtime", {1}).AsInt(), 0);
  EXPECT_FALSE(Object().Call("isReady").AsBool());
  EXPECT_FALSE(Java().Class("android.os.Looper").Field("nothing").AsObject());
  for (const char* name : {"no.Such", "elapsedRealtime", "isReady", "nothing"}) EXPECT_TRUE(log.Contains(name)) << name;
}

TEST_F(Bridge, VendorsMayUseTheSameClassNames) {
  // The registries are kept apart by the names "A" and "B", so the second Banner does not replace
  // the first.
  auto& first =
      Shared<Runtime>().Classes("A", [](ClassRegistry& classes) { classes.Define("Banner").Answer("who", "A"); });
  auto& second =
      Shared<Runtime>().Classes("B", [](ClassRegistry& classes) { classes.Define("Banner").Answer("who", "B"); });
  EXPECT_EQ(first.CallStatic("Banner", "who").ToString() + second.CallStatic("Banner", "who").ToString(), "AB");
}

}  // namespace
}  // namespace carbox::bridge
