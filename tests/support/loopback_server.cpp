/*
 * Answers HTTP requests on the loopback address from handlers looked up by path, and records what
 * was asked. The constructor binds a port and runs the listener on its own thread; httplib's
 * threads then call State::Answer while the test's thread sets handlers and reads the record. One
 * mutex guards the handlers, the requests and the stopping flag.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace carbox {

struct LoopbackServer::State {
  void Answer(const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method, in.path, in.target, {in.params.begin(), in.params.end()}};
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const auto found = handlers.find(request.path);
    // The handler runs with the mutex held, so it must not call Handle, Serve or Requests on this
    // server, which would lock it again.
    const Reply reply = found == handlers.end() ? Reply{"", 404} : found->second(request);
    // The wait gives up the mutex, so other requests are served during the delay. With a delay of
    // 0 it returns at once.
    stopped.wait_for(lock, std::chrono::duration<float>(reply.delay), [this] { return stopping; });

    out.status = reply.status;
    if (!reply.location.empty()) out.set_header("Location", reply.location);
    if (reply.endless) {
      // The provider keeps its own copy of the body, because httplib calls it after Answer has
      // returned, again and again until a write fails.
      out.set_chunked_content_provider(
          "application/octet-stream",
          [body = reply.body](size_t, httplib::DataSink& sink) { return sink.write(body.data(), body.size()); });
    } else {
      out.set_content(reply.body, "application/octet-stream");
    }
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  const auto answer = [this](const httplib::Request& in, httplib::Response& out) { state->Answer(in, out); };
  state->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("no free loopback port");
  // The port is bound before the thread starts, so Url is valid as soon as the constructor
  // returns.
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Serve(const std::string& path, const Reply& reply) {
  Handle(path, [reply](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(state->mutex);
  state->handlers[path] = std::move(handler);
}

void LoopbackServer::Stop() {
  // A second call, such as the destructor's after an explicit Stop, finds the thread joined and
  // does nothing.
  if (!state->thread.joinable()) return;
  {
    // Setting the flag under the mutex keeps a waiter from missing the wake-up between its check
    // and its sleep; it would then sit out its full delay and hold up the join.
    const std::lock_guard lock(state->mutex);
    state->stopping = true;
  }
  state->stopped.notify_all();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
  const std::lock_guard lock(state->mutex);
  std::vector<Request> matching;
  for (const Request& request : state->requests) {
    if (request.path == path) matching.push_back(request);
  }
  return matching;
}

}  // namespace carbox
