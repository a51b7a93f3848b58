#pragma once

#include <set>

#include "engine/net/secrets.h"
#include "server/hub.h"
#include "support/world_test.h"

namespace carbox::server {

using namespace net;

/// A hub with made-up clients, named by their peer number, that keeps what each is sent.
class HubTest : public testing::Test {
 protected:
  using Peer = Hub::Peer;

  struct Inbox {
    std::vector<std::vector<Notice>> packets;
    std::vector<StreamState> streams;
    std::vector<double> streamTimes;  ///< when each of them came
    size_t streamPackets = 0;
    size_t stateDatagrams = 0;
    Bytes raw;
    bool closed = false;
  };

  /// One packet, then a tick.
  void Say(Peer peer, std::initializer_list<Request> requests) {
    Bytes packet;
    for (const Request& request : requests) packet += EncodeRequest(request);
    hub.Received(peer, Channel::Reliable, packet);
    Wait(0.25);
  }
  void Wait(double seconds) { hub.Tick(now += seconds); }

  void Arrive(Peer peer, const std::string& lobby = "", const std::string& key = "") {
    inboxes[peer] = {};
    hub.Connected(peer, /*address=*/peer % 100);
    Say(peer, {Hello{.nickname = fmt::format("P{}", peer)}});
    if (!key.empty()) Say(peer, {ProveOperator{KeyedHash(key, Heard<Welcome>(peer).at(0).challenge)}});
    Say(peer, {JoinLobby{lobby}});
  }
  /// Peers 1 to `count` in the room "r", with those numbers as actors, and nothing heard yet.
  void FillRoom(Peer count) {
    for (Peer peer = 1; peer <= count; ++peer) {
      Arrive(peer);
      Say(peer, {peer == 1 ? Request(CreateRoom{"r", {.maxPlayers = 4}}) : JoinRoom{"r"}});
    }
    inboxes.clear();
  }

  /// Takes all that `peer` has been sent, and gives the notices of one kind.
  template <class T>
  std::vector<T> Heard(Peer peer) {
    std::vector<T> found;
    for (const auto& packet : std::exchange(inboxes[peer].packets, {}))
      for (const Notice& notice : packet)
        if (const T* match = std::get_if<T>(&notice)) found.push_back(*match);
    return found;
  }
  /// Leaves them there.
  template <class T>
  size_t Count(Peer peer) {
    size_t found = 0;
    for (const auto& packet : inboxes[peer].packets)
      found += std::count_if(packet.begin(), packet.end(),
                             [](const Notice& notice) { return std::holds_alternative<T>(notice); });
    return found;
  }
  std::optional<Refusal> RefusalOf(Peer peer, const Request& request) {
    inboxes[peer].packets.clear();
    Say(peer, {request});
    const std::vector<Refused> refusals = Heard<Refused>(peer);
    return refusals.empty() ? std::nullopt : std::optional(refusals[0].reason);
  }

  // Anything that the hub sends must decode and keep to the sizes that a socket takes, so these throw when it does not.
  // A client takes in at once what it is sent, unless it is one of `slow`.
  void Deliver(Peer peer, Channel channel, const std::shared_ptr<const Bytes>& packet) {
    Inbox& inbox = inboxes[peer];
    inbox.raw += *packet;
    if (channel == Channel::Stream) {
      if (packet->size() > kLargestStreamPacket) throw std::length_error("a stream packet is too large");
      ++inbox.streamPackets;
      std::vector<StreamState> states = DecodeStreams(*packet).value();
      inbox.streamTimes.resize(inbox.streamTimes.size() + states.size(), now);
      std::move(states.begin(), states.end(), std::back_inserter(inbox.streams));
    } else {
      if (packet->size() > kLargestNoticePacket) throw std::length_error("a packet is too large");
      if (slow.contains(peer)) backlogs[peer] += packet->size();
      inbox.packets.push_back(DecodeNotices(*packet).value());
    }
  }

  CapturedLog log;
  double now = 0;
  std::map<Peer, Inbox> inboxes;
  std::set<Peer> slow;
  std::map<Peer, size_t> backlogs;
  std::map<Peer, Farewell> farewells;
  Hub hub{"secret",
          {std::bind_front(&HubTest::Deliver, this),
           [this](Peer peer, Channel channel, std::string_view packet) {
             Deliver(peer, channel, std::make_shared<const Bytes>(packet));
           },
           [this](Peer peer, std::span<const std::string_view> packets) {
             size_t bytes = 0;
             for (const std::string_view packet : packets) {
               bytes += packet.size() + Endpoint::kPacketHeaderBytes;
               Deliver(peer, Channel::Stream, std::make_shared<const Bytes>(packet));
             }
             if (bytes > Endpoint::kDatagramBytes) throw std::length_error("states overflow their datagram");
             ++inboxes[peer].stateDatagrams;
           },
           [this](Peer peer) { return backlogs[peer]; },
           [this](Peer peer, Farewell farewell) {
             inboxes[peer].closed = true;
             farewells[peer] = farewell;
           }}};
};

}  // namespace carbox::server
