// Packets as they arrive from the network, on both sides: a client's requests at the server, the server's notices at a
// client, and the stream channel. Whatever decodes must encode again to something that decodes to the same, and the
// server's check of a state takes what decoding takes.
#include "engine/net/protocol.h"
#include "fuzz_input.h"

using namespace carbox::net;

namespace {

/// Decoding a re-encoding gives back the same messages, so that a relayed packet says what the sender said.
template <class Message>
void CheckStable(const std::vector<Message>& messages, Bytes (*encode)(const Message&),
                 std::optional<std::vector<Message>> (*decode)(std::string_view)) {
  Bytes once;
  for (const Message& message : messages) once += encode(message);
  const auto again = decode(once);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->size() == messages.size());
  Bytes twice;
  for (const Message& message : *again) twice += encode(message);
  FUZZ_CHECK(once == twice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view packet(reinterpret_cast<const char*>(data), size);
  if (const auto requests = DecodeRequests(packet)) CheckStable<Request>(*requests, EncodeRequest, DecodeRequests);
  if (const auto notices = DecodeNotices(packet)) CheckStable<Notice>(*notices, EncodeNotice, DecodeNotices);
  const auto stream = DecodeStream(packet);
  FUZZ_CHECK(StreamView(packet) == (stream ? std::optional(stream->view) : std::nullopt));
  if (stream) {
    const Bytes once = EncodeStream(*stream);
    const auto again = DecodeStream(once);
    FUZZ_CHECK(again.has_value() && EncodeStream(*again) == once);
  }
  return 0;
}
