#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace carbox::net {

/// Datagrams that ENet sends on one socket, gathered so that many go to the kernel with one system call. A server
/// sends tens of thousands a second, and a call for each costs it more than the datagrams themselves.
///
/// ENet sends each datagram through its own `enet_socket_send`, which this program defines over it: while a gathering
/// is open on this thread for the socket, a datagram is copied here, and it is sent as the gathering closes. Any other
/// socket or thread is passed to ENet's own function at once.
class DatagramBatch {
 public:
  explicit DatagramBatch(int socket) : socket(socket) {}
  DatagramBatch(const DatagramBatch&) = delete;

  /// Gathers on this thread while it lasts, then sends what it gathered.
  class Gathering {
   public:
    explicit Gathering(DatagramBatch* batch);  ///< none gathers nothing
    Gathering(const Gathering&) = delete;
    ~Gathering();

   private:
    DatagramBatch* batch;
    DatagramBatch* outer;
  };

  /// The datagrams that it has gathered in all.
  size_t Gathered() const { return gathered; }

 private:
  friend struct Gatherer;

  struct Datagram {
    uint32_t host;
    uint16_t port;  ///< both in network order
    size_t from, size;
  };

  void Send();

  int socket;
  std::vector<Datagram> datagrams;
  std::vector<char> bytes;
  size_t gathered = 0;
};

}  // namespace carbox::net
