/*
 * Compares the quick check of a stream packet, which yields only its view number, with full
 * decoding, over intact and damaged packets.
 */
#include "engine/net/protocol.h"

#include <gtest/gtest.h>

#include <limits>

namespace carbox::net {
namespace {

// The server checks every state that it passes on this way, so it must refuse what a client would.
TEST(StreamView, TakesWhatDecodingTakes) {
  const Bytes car = EncodeStream({2001, std::vector<Value>(54, 1.f)});
  const Bytes mixed = EncodeStream({7, {true, int32_t{3}, 0.5f, Vec3(1, 2, 3), kIdentity, std::string("gear")}});
  const struct {
    const char* what;
    Bytes packet;
  } cases[] = {
      {"a car", car},
      {"values of every kind", mixed},
      {"two states", car + car},
      {"a state cut short", car.substr(0, car.size() - 1)},
      {"a state and a byte", car + 'x'},
      {"nothing", ""},
      {"a value that is not a number", EncodeStream({7, {std::numeric_limits<float>::quiet_NaN()}})},
      {"a rotation of the wrong length", EncodeStream({7, {Quat(2, 0, 0, 0)}})},
      {"more than a datagram", EncodeStream({7, {std::string(kLargestStreamPacket, 'x')}})},
  };
  // The expectation comes from DecodeStream itself: where it fails, StreamView must give nothing,
  // and otherwise the same view. A change to what decoding accepts therefore has to be made in
  // both.
  for (const auto& [what, packet] : cases) {
    const auto decoded = DecodeStream(packet);
    EXPECT_EQ(StreamView(packet), decoded ? std::optional(decoded->view) : std::nullopt) << what;
  }
  // Agreement alone would also hold if both refused everything, so two intact packets are checked
  // against their known views.
  EXPECT_EQ(StreamView(car), 2001);
  EXPECT_EQ(StreamView(mixed), 7);
}

}  // namespace
}  // namespace carbox::net
