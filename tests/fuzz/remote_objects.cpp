// Other players' networked objects as the server relays them: cars and air-drop crates made with whatever pose and
// data, their streams (the typed values that the owner's copy writes, changed at will, or raw packets), owners that
// change and objects that go. Whatever is sent, every copy stays at a finite place in the world.
#include "content/online/online.h"
#include "engine/net/client_session.h"
#include "fuzz_input.h"
#include "fuzz_yard.h"
#include "online/freeroam/car_network_sync.h"
#include "online/online_resources.h"
#include "vehicle/catalogue/database.h"

using namespace carbox;
using namespace carbox::net;

namespace {

float TakeFloat(fuzz::FuzzInput& input) {
  const auto value = input.Number<float>();
  return std::isfinite(value) ? value : 0;  // the wire format refuses the others
}

/// What a template may be made from: the bodies of the catalogue and the crate.
const std::vector<std::string>& Prefabs() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> found{std::string(online::kCratePrefab)};
    for (const auto& item : Catalogue().itemEntities)
      if (item && online::IsNetworkPrefab(item->assetLink.Path())) found.push_back(item->assetLink.Path());
    return found;
  }();
  return paths;
}

/// The values that the copy's own components write, each kept or replaced by another of its type.
std::vector<Value> Mutated(GameObject& object, fuzz::FuzzInput& input) {
  Stream written;
  for (Observed* observed : object.GetAll<Observed>()) observed->OnStreamState(written);
  std::vector<Value> values = written.Values();
  for (Value& value : values) {
    if (input.Byte() % 4 != 0) continue;
    std::visit(
        [&](auto& held) {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, bool>) held = input.Byte() & 1;
          if constexpr (std::is_same_v<T, int32_t>) held = input.Number<int32_t>();
          if constexpr (std::is_same_v<T, float>) held = TakeFloat(input);
          if constexpr (std::is_same_v<T, Vec3>) held = {TakeFloat(input), TakeFloat(input), TakeFloat(input)};
          if constexpr (std::is_same_v<T, Quat>) held = Euler(TakeFloat(input), TakeFloat(input), TakeFloat(input));
        },
        value);
  }
  if (input.Byte() % 8 == 0) values.resize(values.size() / 2);
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Yard& yard = fuzz::Yard::Get();
  static const bool online = (content::RegisterOnline(), true);
  (void)online;
  NetworkObjects& objects = Session().objects;
  std::vector<ViewId> made;

  fuzz::FuzzInput input(data, size);
  while (!input.Empty()) {
    const uint8_t op = input.Byte();
    const ViewId view = made.empty() ? 0 : made[input.Byte() % made.size()];
    switch (op % 6) {
      case 0: {
        CreateObject creation{.view = (2 + op / 6 % 4) * kViewsPerActor + input.Byte() % 8,
                              .owner = static_cast<Actor>(input.Byte() % 6),
                              .prefab = Prefabs()[input.Byte() % Prefabs().size()],
                              .position = {TakeFloat(input), TakeFloat(input), TakeFloat(input)},
                              .rotation = Euler(TakeFloat(input), TakeFloat(input), TakeFloat(input))};
        if (input.Byte() & 1) creation.data.emplace_back(std::string(input.Piece()));
        objects.CreateCopy(creation);
        made.push_back(creation.view);
        break;
      }
      case 1:
        for (NetworkView* each : GameObject::FindAll<NetworkView>())
          if (each->Number() == view) objects.ReadStream({view, Mutated(each->Object(), input)});
        break;
      case 2:
        if (auto stream = DecodeStream(input.Piece())) objects.ReadStream({view, std::move(stream->values)});
        break;
      case 3: objects.SetOwner(view, static_cast<Actor>(input.Byte() % 6)); break;
      case 4: objects.DestroyCopy(view); break;
      default: yard.Step(1 + input.Byte() % 30); break;
    }
  }
  yard.Step(10);
  for (NetworkView* each : GameObject::FindAll<NetworkView>()) FUZZ_CHECK(fuzz::IsFinite(each->Object().Position()));
  objects.ReleaseAll();
  yard.Step(1);
  return 0;
}
