#include "engine/net/datagram_batch.h"

#include <dlfcn.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

namespace carbox::net {
namespace {

/// What one system call sends at most; the kernel's own bound is 1024.
constexpr size_t kMostEachCall = 256;
/// What one system call reads at most: more than a server's tick brings.
constexpr size_t kMostEachRead = 64;
/// ENet takes in nothing larger.
constexpr size_t kLargestDatagram = ENET_PROTOCOL_MAXIMUM_MTU;

thread_local DatagramBatch* gathering = nullptr;

using SendFunction = int (*)(ENetSocket, const ENetAddress*, const ENetBuffer*, size_t);
using ReceiveFunction = int (*)(ENetSocket, ENetAddress*, ENetBuffer*, size_t);

/// ENet's own definition, which sends at once.
int SendNow(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, size_t bufferCount) {
  static const auto ownSend = reinterpret_cast<SendFunction>(dlsym(RTLD_NEXT, "enet_socket_send"));
  return ownSend(socket, address, buffers, bufferCount);
}

/// ENet's own definition, which reads one datagram.
int ReceiveNow(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
  static const auto ownReceive = reinterpret_cast<ReceiveFunction>(dlsym(RTLD_NEXT, "enet_socket_receive"));
  return ownReceive(socket, address, buffers, bufferCount);
}

}  // namespace

struct Gatherer {
  /// How much it took, or none when the datagram is not for this batch.
  static std::optional<int> Take(DatagramBatch& batch, ENetSocket socket, const ENetAddress* address,
                                 std::span<const ENetBuffer> buffers) {
    if (socket != batch.socket || !address) return {};
    if (batch.datagrams.size() == kMostEachCall) batch.Send();
    const size_t from = batch.bytes.size();
    for (const ENetBuffer& buffer : buffers) {
      const auto* data = static_cast<const char*>(buffer.data);
      batch.bytes.insert(batch.bytes.end(), data, data + buffer.dataLength);
    }
    batch.datagrams.push_back({address->host, htons(address->port), from, batch.bytes.size() - from});
    ++batch.gathered;
    return static_cast<int>(batch.bytes.size() - from);
  }

  /// As ENet's own: the datagram's size, 0 when none has come, -1 on an error; or none when it is not for this batch.
  static std::optional<int> Give(DatagramBatch& batch, ENetSocket socket, ENetAddress* address,
                                 std::span<ENetBuffer> buffers) {
    if (socket != batch.socket || buffers.size() != 1) return {};
    while (batch.Unread() == 0)
      if (const int read = batch.ReadAhead(); read <= 0) return read;
    const DatagramBatch::Arrival& arrival = batch.arrivals[batch.nextArrival++];
    if (arrival.size > buffers[0].dataLength) return -1;
    std::memcpy(buffers[0].data, batch.inbox.data() + arrival.from, arrival.size);
    if (address) {
      address->host = arrival.host;
      address->port = arrival.port;
    }
    return static_cast<int>(arrival.size);
  }
};

DatagramBatch::Gathering::Gathering(DatagramBatch* batch)
    : batch(batch), outer(batch ? std::exchange(gathering, batch) : nullptr) {}

DatagramBatch::Gathering::~Gathering() {
  if (!batch) return;
  gathering = outer;
  batch->Send();
}

// A datagram that the kernel refuses is lost, as any may be; the rest still go.
void DatagramBatch::Send() {
  std::vector<sockaddr_in> addresses(datagrams.size());
  std::vector<iovec> pieces(datagrams.size());
  std::vector<mmsghdr> messages(datagrams.size());
  for (size_t i = 0; i < datagrams.size(); ++i) {
    addresses[i] = {.sin_family = AF_INET, .sin_port = datagrams[i].port, .sin_addr = {datagrams[i].host}};
    pieces[i] = {bytes.data() + datagrams[i].from, datagrams[i].size};
    messages[i].msg_hdr = {
        .msg_name = &addresses[i], .msg_namelen = sizeof addresses[i], .msg_iov = &pieces[i], .msg_iovlen = 1};
  }
  for (size_t sent = 0; sent < messages.size();) {
    const int count =
        sendmmsg(socket, messages.data() + sent, static_cast<unsigned>(messages.size() - sent), MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    sent += count > 0 ? static_cast<size_t>(count) : 1;
  }
  datagrams.clear();
  bytes.clear();
}

// A datagram too large for ENet is passed over, where ENet's own reading would stop at it.
int DatagramBatch::ReadAhead() {
  inbox.resize(kMostEachRead * kLargestDatagram);
  std::array<sockaddr_in, kMostEachRead> addresses;
  std::array<iovec, kMostEachRead> pieces;
  std::array<mmsghdr, kMostEachRead> messages{};
  for (size_t i = 0; i < kMostEachRead; ++i) {
    pieces[i] = {inbox.data() + i * kLargestDatagram, kLargestDatagram};
    messages[i].msg_hdr = {
        .msg_name = &addresses[i], .msg_namelen = sizeof addresses[i], .msg_iov = &pieces[i], .msg_iovlen = 1};
  }
  int count = 0;
  do count = recvmmsg(socket, messages.data(), kMostEachRead, MSG_DONTWAIT, nullptr);
  while (count < 0 && errno == EINTR);
  arrivals.clear();
  nextArrival = 0;
  if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
  ++reads;
  for (size_t i = 0; i < static_cast<size_t>(count); ++i)
    if (!(messages[i].msg_hdr.msg_flags & MSG_TRUNC))
      arrivals.push_back({addresses[i].sin_addr.s_addr, ntohs(addresses[i].sin_port), i * kLargestDatagram,
                          messages[i].msg_len});
  return count;
}

}  // namespace carbox::net

// ENet's function of that name, taken over for the whole program; ENet calls it for every datagram that it sends.
extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t bufferCount) {
  using namespace carbox::net;
  if (DatagramBatch* batch = gathering)
    if (const auto took = Gatherer::Take(*batch, socket, address, {buffers, bufferCount})) return *took;
  return SendNow(socket, address, buffers, bufferCount);
}

// Its receiving counterpart, through which ENet reads every datagram.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
  using namespace carbox::net;
  if (DatagramBatch* batch = gathering)
    if (const auto given = Gatherer::Give(*batch, socket, address, {buffers, bufferCount})) return *given;
  return ReceiveNow(socket, address, buffers, bufferCount);
}
