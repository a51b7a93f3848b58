#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace carbox::net {

/// Datagrams that ENet sends and receives on one socket, gathered so that many go to or come from the kernel with one
/// system call. A server sends tens of thousands a second and takes in a fifth as many, and a call for each costs it
/// more than the datagrams themselves.
///
/// ENet sends and receives each datagram through its own `enet_socket_send` and `enet_socket_receive`, which this
/// program defines over them: while a gathering is open on this thread for the socket, a datagram that ENet sends is
/// copied here and sent as the gathering closes, and one that it receives is taken from those read ahead here. Any
/// other socket or thread is passed to ENet's own functions at once.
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
  /// Datagrams read ahead that ENet has not taken yet; it takes them before any that the socket still holds.
  size_t Unread() const { return arrivals.size() - nextArrival; }
  /// The system calls that have read datagrams for it.
  size_t Reads() const { return reads; }

 private:
  friend struct Gatherer;

  struct Datagram {
    uint32_t host;
    uint16_t port;  ///< both in network order
    size_t from, size;
  };

  struct Arrival {
    uint32_t host;
    uint16_t port;  ///< in host order, as ENet keeps it
    size_t from, size;
  };

  void Send();
  /// Reads what the socket holds, up to a call's worth: how many datagrams, 0 when none, -1 on an error.
  int ReadAhead();

  int socket;
  std::vector<Datagram> datagrams;
  std::vector<char> bytes;
  size_t gathered = 0;
  std::vector<Arrival> arrivals;  ///< of the last read, each in a slot of `inbox`
  size_t nextArrival = 0;
  std::vector<char> inbox;
  size_t reads = 0;
};

}  // namespace carbox::net
