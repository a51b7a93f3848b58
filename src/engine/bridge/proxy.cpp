/*
 * Makes objects whose methods do no work inside the call. Each call copies its arguments into an
 * action for the shared Runtime and returns a default Value at once; the log line and the reaction
 * follow when that queue is drained.
 */
#include "engine/bridge/proxy.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/bridge/runtime.h"
#include "engine/core/log.h"

namespace carbox::bridge {
namespace {

struct ProxyMark : Peer {};

std::string Fill(const std::string& pattern, const Args& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> texts;
  for (const Value& value : args) texts.push_back(value.ToString());
  return fmt::vformat(pattern, texts);
}

void Run(const Callback& callback, const Args& args) {
  // An error row is logged even when its text is empty, while a plain row without text logs
  // nothing.
  if (callback.level == Callback::kError) {
    Log::Error("{}", Fill(callback.log, args));
  } else if (!callback.log.empty()) {
    Log::Info("{}", Fill(callback.log, args));
  }
  if (callback.reaction.run) callback.reaction.run(args);
}

}  // namespace

Object Proxy(std::string interfaceName, std::vector<Callback> callbacks) {
  Object proxy(std::move(interfaceName), std::make_shared<ProxyMark>());
  for (Callback& row : callbacks) {
    // The method and each queued call share the row, so it outlives the proxy for as long as a
    // call is waiting.
    const auto callback = std::make_shared<const Callback>(std::move(row));
    proxy.Define(callback->name, callback->argumentCount, [callback](const Object&, const Args& args) {
      Shared<Runtime>().PostToMainThread([callback, args] { Run(*callback, args); });
      return Value();
    });
  }
  return proxy;
}

bool IsProxy(const Object& object) { return object.PeerAs<ProxyMark>() != nullptr; }

}  // namespace carbox::bridge
