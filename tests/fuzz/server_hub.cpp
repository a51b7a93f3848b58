// The room server as clients drive it: a few connections that come and go and send whatever they like, on both
// channels, as time passes. Whatever the hub sends must decode, reach only connected clients, and no room may outlive
// its last member.
#include <cstdlib>
#include <set>

#include "engine/core/log.h"
#include "engine/net/secrets.h"
#include "fuzz_input.h"
#include "server/hub.h"

using namespace carbox;
using namespace carbox::net;

namespace {

constexpr const char* kOperatorKey = "fuzzing operator";
constexpr size_t kPeers = 4;

struct Model {
  std::set<server::Hub::Peer> connected;
  std::map<server::Hub::Peer, Bytes> challenges;
  /// What each peer has not acknowledged yet; a tick delivers all of it.
  std::map<server::Hub::Peer, size_t> backlogs;
  std::map<server::Hub::Peer, Actor> actors;

  // The socket takes no packet over these sizes, so one that the hub makes larger would never arrive.
  void Sent(server::Hub::Peer peer, Channel channel, std::string_view packet) {
    FUZZ_CHECK(connected.contains(peer));
    if (channel == Channel::Stream) {
      FUZZ_CHECK(packet.size() <= kLargestStreamPacket);
      return FUZZ_CHECK(DecodeStreams(packet).has_value());
    }
    FUZZ_CHECK(packet.size() <= kLargestNoticePacket);
    const auto notices = DecodeNotices(packet);
    FUZZ_CHECK(notices.has_value());
    backlogs[peer] += packet.size();
    for (const Notice& notice : *notices) {
      if (const auto* welcome = std::get_if<Welcome>(&notice)) challenges[peer] = welcome->challenge;
      if (const auto* joined = std::get_if<JoinedRoom>(&notice)) actors[peer] = joined->actor;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::Redirect([](Log::Level, std::string_view) {}), true);
  (void)quiet;
  fuzz::FuzzInput input(data, size);
  Model model;
  std::set<server::Hub::Peer> closing;
  server::Hub hub(
      kOperatorKey,
      {[&](server::Hub::Peer peer, Channel channel, const auto& packet) { model.Sent(peer, channel, *packet); },
       [&](server::Hub::Peer peer, Channel channel, std::string_view packet) { model.Sent(peer, channel, packet); },
       [&](server::Hub::Peer peer, std::span<const std::string_view> packets) {
         size_t bytes = 0;
         for (const std::string_view packet : packets) {
           model.Sent(peer, Channel::Stream, packet);
           bytes += packet.size() + Endpoint::kPacketHeaderBytes;
         }
         FUZZ_CHECK(bytes <= Endpoint::kDatagramBytes);
       },
       [&](server::Hub::Peer peer) { return model.backlogs[peer]; },
       [&](server::Hub::Peer peer, Farewell) { closing.insert(peer); }});
  double now = 0;
  const auto closeAsked = [&] {
    // The socket reports a connection that the hub closed as closed, some time later.
    for (const server::Hub::Peer peer : std::exchange(closing, {})) {
      model.connected.erase(peer);
      hub.Closed(peer);
    }
  };

  while (!input.Empty()) {
    const uint8_t op = input.Byte();
    const server::Hub::Peer peer = op % kPeers;
    const bool connected = model.connected.contains(peer);
    switch (op / kPeers % 8) {
      case 0:
        model.connected.insert(peer);
        hub.Connected(peer, /*address=*/input.Byte() % 3);
        break;
      case 1:
        if (connected) hub.Received(peer, Channel::Reliable, input.Piece());
        break;
      case 2:
        if (connected) hub.Received(peer, Channel::Stream, input.Piece());
        break;
      case 3:
        if (connected) {
          model.connected.erase(peer);
          hub.Closed(peer);
        }
        break;
      case 4:
        hub.Tick(now += input.Byte() / 16.0);
        closeAsked();
        model.backlogs.clear();
        break;
      case 5:  // a proof that only the operator can make, which the fuzzer could not find by itself
        if (connected && model.challenges.contains(peer))
          hub.Received(peer, Channel::Reliable,
                       EncodeRequest(ProveOperator{KeyedHash(kOperatorKey, model.challenges[peer])}));
        break;
      case 6:  // one well-formed request, so that sound packets are common
        if (connected)
          if (auto requests = DecodeRequests(input.Piece()); requests && !requests->empty()) {
            // An object is made the sender's own and large, as the fuzzer would not find those by itself.
            if (auto* creation = std::get_if<CreateObject>(&requests->front())) {
              creation->owner = model.actors[peer];
              creation->view = creation->owner * kViewsPerActor + std::abs(creation->view % kViewsPerActor);
              creation->data.emplace_back(std::string(input.Byte() * size_t{1024}, 'x'));
            }
            hub.Received(peer, Channel::Reliable, EncodeRequest(requests->front()));
          }
        break;
      default:
        hub.Tick(now += 0.05);
        closeAsked();
        break;
    }
  }
  hub.Tick(now += 1);
  closeAsked();
  for (const server::Hub::Peer peer : std::set(model.connected)) hub.Closed(peer);
  FUZZ_CHECK(hub.RoomCount() == 0);
  return 0;
}
