/*
 * Turns messages into packets and back. Writer and Reader both go through a record's Fields, so
 * one list of fields fixes the order of the bytes for both directions, and the overloads of Put
 * and Take handle each kind of value, nested ones by calling each other. A change to a Put needs
 * the matching change to its Take. Decoding runs one Reader over the whole packet and gives
 * nothing if it failed or left bytes over.
 */
#include "engine/net/protocol.h"

#include <bit>
#include <cstring>

namespace carbox::net {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers travel as their little-endian bytes");

/// Far above anything that the game sends; it keeps a small packet from decoding into a large list.
constexpr size_t kMostElements = 16384;

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class Writer {
 public:
  void operator()(const auto&... fields) { (Put(fields), ...); }

  Bytes bytes;

 private:
  /// Seven bits a byte, lowest first.
  void PutSize(size_t size) {
    // 300 goes out as 0xAC 0x02: its low seven bits, 0x2C, with the high bit set to say that more
    // follows, then 300 >> 7.
    for (; size >= 0x80; size >>= 7) bytes += static_cast<char>(size | 0x80);
    bytes += static_cast<char>(size);
  }

  template <Number T>
  void Put(const T& number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  }
  void Put(const std::monostate&) {}
  void Put(const Vec3& v) { (*this)(v.x, v.y, v.z); }
  void Put(const Quat& q) { (*this)(q.x, q.y, q.z, q.w); }
  void Put(const UtcTime& time) { Put(time.milliseconds); }
  void Put(const std::string& text) {
    PutSize(text.size());
    bytes += text;
  }
  template <class T>
  void Put(const std::vector<T>& list) {
    PutSize(list.size());
    for (const T& item : list) Put(item);
  }
  void Put(const decltype(Properties::values)& map) {
    PutSize(map.size());
    for (const auto& [key, value] : map) (*this)(key, value);
  }
  template <class... Kinds>
  void Put(const std::variant<Kinds...>& variant) {
    Put(static_cast<uint8_t>(variant.index()));
    std::visit([this](const auto& held) { this->Put(held); }, variant);
  }
  template <class Record>
  void Put(const Record& record) {
    const_cast<Record&>(record).Fields(*this);  // one list serves both directions; this only reads
  }
};

/// After the first fault every read is a no-op, so callers check once at the end.
class Reader {
 public:
  explicit Reader(std::string_view packet) : rest(packet) {}

  void operator()(auto&... fields) { (Take(fields), ...); }
  bool Failed() const { return failed; }
  bool AtEnd() const { return rest.empty(); }

 private:
  bool Require(bool holds) {
    failed |= !holds;
    // With nothing left, AtEnd holds after a fault, which ends the loop in DecodeAll.
    if (failed) rest = {};
    return !failed;
  }
  std::string_view TakeBytes(size_t count) {
    if (!Require(count <= rest.size())) return {};
    return std::exchange(rest, rest.substr(count)).substr(0, count);
  }
  uint8_t TakeByte() {
    const std::string_view byte = TakeBytes(1);
    return byte.empty() ? 0 : byte.front();
  }
  size_t TakeSize() {
    size_t size = 0;
    // Four bytes of seven bits allow sizes up to 2^28 - 1. A fourth byte that still has its high
    // bit set brings `shift` to 28 and fails the packet.
    for (int shift = 0; Require(shift < 28); shift += 7) {
      const uint8_t byte = TakeByte();
      size |= size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) break;
    }
    return size;
  }
  // The count runs on through the lists and maps of the whole packet, nested ones too: two lists
  // of 10,000 elements fail together, though each alone is below the limit.
  bool AnotherElement() { return Require(++elements <= kMostElements); }

  template <Number T>
  void Take(T& number) {
    if (const std::string_view bytes = TakeBytes(sizeof number); !failed)
      std::memcpy(&number, bytes.data(), sizeof number);
    if constexpr (std::is_floating_point_v<T>) Require(std::isfinite(number));
    // Keeps a decoded enum below its Count, so that it can index a table, as a Refusal does in
    // Describe.
    if constexpr (std::is_enum_v<T>) Require(number < T::Count);
  }
  // Any nonzero byte reads as true. The template above would copy the byte itself, and a 2 is no
  // valid bool.
  void Take(bool& flag) { flag = TakeByte() != 0; }
  void Take(std::monostate&) {}
  void Take(Vec3& v) { (*this)(v.x, v.y, v.z); }
  void Take(Quat& q) {
    (*this)(q.x, q.y, q.z, q.w);
    Require(std::abs(glm::length(q) - 1) < 0.01f);
  }
  void Take(UtcTime& time) { Take(time.milliseconds); }
  void Take(std::string& text) { text = TakeBytes(TakeSize()); }
  template <class T>
  void Take(std::vector<T>& list) {
    size_t count = TakeSize();
    list.reserve(std::min(count, rest.size()));  // each element takes a byte at least
    for (; count > 0 && AnotherElement(); --count) Take(list.emplace_back());
  }
  void Take(decltype(Properties::values)& map) {
    for (size_t count = TakeSize(); count > 0 && AnotherElement(); --count) {
      std::string key;
      Take(key);
      // A key that comes twice keeps its last value, and both count as elements.
      Take(map[key]);
    }
  }
  template <class... Kinds>
  void Take(std::variant<Kinds...>& variant) {
    const uint8_t tag = TakeByte();
    uint8_t index = 0;
    // The fold compares the tag with each alternative's place in turn and reads the one that
    // matches: tag 2 passes over two alternatives and emplaces the third. A tag past the last
    // matches none and fails the packet. Reordering a variant therefore changes what its tags
    // mean.
    Require(((tag == index++ && (Take(variant.template emplace<Kinds>()), true)) || ...));
  }
  template <class Record>
  void Take(Record& record) {
    record.Fields(*this);
  }

  std::string_view rest;
  size_t elements = 0;
  bool failed = false;
};

Bytes Encode(const auto& message) {
  Writer writer;
  writer(message);
  return std::move(writer.bytes);
}

template <class Message>
std::optional<std::vector<Message>> DecodeAll(std::string_view packet) {
  Reader reader(packet);
  std::vector<Message> messages;
  while (!reader.AtEnd() && messages.size() < kMostElements) reader(messages.emplace_back());
  // Both tests are needed: a fault empties the reader, which then looks like the end, while
  // stopping at the message limit leaves bytes without a fault.
  if (reader.Failed() || !reader.AtEnd()) return {};
  return messages;
}

}  // namespace

Bytes EncodeRequest(const Request& request) { return Encode(request); }
Bytes EncodeNotice(const Notice& notice) { return Encode(notice); }
Bytes EncodeStream(const StreamState& state) { return Encode(state); }

std::optional<std::vector<Request>> DecodeRequests(std::string_view packet) { return DecodeAll<Request>(packet); }
std::optional<std::vector<Notice>> DecodeNotices(std::string_view packet) { return DecodeAll<Notice>(packet); }

std::optional<StreamState> DecodeStream(std::string_view packet) {
  auto states = DecodeStreams(packet);
  if (!states || states->size() != 1) return {};
  return std::move(states->front());
}

std::optional<ViewId> StreamView(std::string_view packet) {
  thread_local StreamState state;  // whose values keep their memory for the next
  state.values.clear();
  Reader reader(packet);
  reader(state);
  // Bytes after the first state give none, so a packet of two states is refused here as in
  // DecodeStream.
  if (packet.size() > kLargestStreamPacket || reader.Failed() || !reader.AtEnd()) return {};
  return state.view;
}

std::optional<std::vector<StreamState>> DecodeStreams(std::string_view packet) {
  auto states = packet.size() <= kLargestStreamPacket ? DecodeAll<StreamState>(packet) : std::nullopt;
  // An empty packet decodes to an empty list, which is turned down here.
  if (!states || states->empty()) return {};
  return states;
}

const char* Describe(Refusal refusal) {
  constexpr const char* kTexts[] = {"the server runs another version",
                                    "not allowed",
                                    "bad request",
                                    "a room of that name exists",
                                    "no such room",
                                    "the room is full",
                                    "the room is closed",
                                    "wrong password",
                                    "too many wrong passwords",
                                    "no room matches",
                                    "the server is full",
                                    "the server is busy"};
  // This compares only the counts; the texts must also stand in the order of Refusal.
  static_assert(std::size(kTexts) == static_cast<size_t>(Refusal::Count));
  return kTexts[static_cast<size_t>(refusal)];
}

}  // namespace carbox::net
