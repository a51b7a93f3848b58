#pragma once

#include <chrono>

#include "server/hub.h"

namespace carbox::server {

/// The room and chat service on a UDP port.
class Server {
 public:
  /// Port 0 takes a free one. Throws std::runtime_error when it cannot listen there.
  Server(const std::string& address, uint16_t port, std::string operatorKey, const Limits& limits = {});

  uint16_t Port() const { return endpoint->Port(); }
  /// Serves for a few milliseconds. Call it in a loop.
  void Tick();

 private:
  std::unique_ptr<net::Endpoint> endpoint;
  Hub hub;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point nextTrim = start;
};

}  // namespace carbox::server
