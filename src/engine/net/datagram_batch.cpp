#include "engine/net/datagram_batch.h"

#include <dlfcn.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

namespace carbox::net {
namespace {

/// What one system call sends at most; the kernel's own bound is 1024.
constexpr size_t kMostEachCall = 256;

thread_local DatagramBatch* gathering = nullptr;

using SendFunction = int (*)(ENetSocket, const ENetAddress*, const ENetBuffer*, size_t);

/// ENet's own definition, which sends at once.
int SendNow(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, size_t bufferCount) {
  static const auto ownSend = reinterpret_cast<SendFunction>(dlsym(RTLD_NEXT, "enet_socket_send"));
  return ownSend(socket, address, buffers, bufferCount);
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

}  // namespace carbox::net

// ENet's function of that name, taken over for the whole program; ENet calls it for every datagram that it sends.
extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t bufferCount) {
  using namespace carbox::net;
  if (DatagramBatch* batch = gathering)
    if (const auto took = Gatherer::Take(*batch, socket, address, {buffers, bufferCount})) return *took;
  return SendNow(socket, address, buffers, bufferCount);
}
