/*
 * Helps the singleton templates tell whether a networked object is this client's own, and turn a
 * type into a short readable class name.
 */
#include "foundation/templates/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"

namespace carbox::detail {

bool IsOwnNetworkObject(const GameObject& object) {
  const net::NetworkView* view = net::Rooms().InRoom() ? object.Get<net::NetworkView>() : nullptr;
  return view && view->IsMine();
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
  // serves.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // The class's own name, as written at its declaration: no namespaces, anonymous ones included.
  const size_t arguments = name.find('<');
  // Searching back from the first '<' skips scopes inside template arguments: "a::Box<b::C>" gives
  // "Box<b::C>".
  const size_t scope = name.rfind("::", arguments);
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace carbox::detail
