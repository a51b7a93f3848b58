#pragma once

#include "engine/core/component.h"
#include "engine/net/room.h"

namespace carbox::net {

/// The values of one state message. The same code writes and reads it: `stream(position, rotation, speed)`.
class Stream {
 public:
  /// For writing.
  Stream() = default;
  /// For reading.
  explicit Stream(std::vector<Value> received) : values(std::move(received)), writing(false) {}

  bool IsWriting() const { return writing; }
  /// Reading stops for good at the first value that is missing or of another type, and then gives false.
  bool operator()(auto&... fields) { return (Pass(fields) && ...); }

  const std::vector<Value>& Values() const { return values; }

 private:
  template <class T>
  bool Pass(T& field) {
    using Carried = std::conditional_t<std::is_enum_v<T>, int32_t, T>;
    if (writing) {
      values.emplace_back(static_cast<Carried>(field));
      return true;
    }
    const Carried* value = next < values.size() ? std::get_if<Carried>(&values[next]) : nullptr;
    next = value ? next + 1 : values.size();
    if (value) field = static_cast<T>(*value);
    return value;
  }

  std::vector<Value> values;
  size_t next = 0;
  bool writing = true;
};

/// Mixed into a component beside a NetworkView, to take part in its stream.
class Observed {
 public:
  /// Ten times a second on the owner, to write; on the others with each message, to read.
  virtual void OnStreamState(Stream& stream) = 0;

 protected:
  ~Observed() = default;
};

/// Ties an object made by RoomClient::Instantiate to its copies on the other clients. While it is disabled, it neither
/// sends nor receives. On an object made any other way it does nothing, and counts as the local player's.
class NetworkView : public Component {
 public:
  /// 0 when the object is not networked.
  ViewId Number() const { return number; }
  bool IsMine() const;
  Actor OwnerActor() const { return owner; }
  Actor CreatorActor() const { return number / kViewsPerActor; }
  /// Good until the next frame.
  const Player* Owner() const;
  const std::vector<Value>& InstantiationData() const { return data; }

  /// The owner may give the object to anyone, and its creator may take it back.
  void TransferOwnership(Actor newOwner);

 private:
  friend class NetworkObjects;

  /// The creator's object going away takes the copies with it.
  void OnDestroy() override;
  void Serialize(Stream& stream);

  ViewId number = 0;
  Actor owner = 0;
  std::vector<Value> data;
};

}  // namespace carbox::net
