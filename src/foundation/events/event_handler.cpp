/*
 * Keeps type-erased events in two shared tables, one per object id and one global. Name and
 * signature together form the key, so one name can carry separate events for different argument
 * types. Slot creates what it does not find, for registering; Find never does.
 */
#include "foundation/events/event_handler.h"

#include "engine/core/world.h"

namespace carbox {
namespace {

using NamedEvents = std::map<std::pair<std::string, std::type_index>, std::any>;

struct ObjectEvents {
  Ref<const Tracked> object;
  NamedEvents events;
};

struct EventTables {
  std::unordered_map<ObjectId, ObjectEvents> s_EventTable;
  NamedEvents s_GlobalEventTable;
};

}  // namespace

std::any& EventHandler::Slot(const Tracked* obj, std::string_view eventName, std::type_index signature) {
  auto& [perObject, global] = Shared<EventTables>();
  if (!obj) return global[{std::string(eventName), signature}];

  // Each registration on an object first sweeps out the tables of objects that have gone.
  std::erase_if(perObject, [](const auto& entry) { return !entry.second.object; });
  ObjectEvents& own = perObject[obj->Id()];
  own.object = obj;
  return own.events[{std::string(eventName), signature}];
}

std::any* EventHandler::Find(const Tracked* obj, std::string_view eventName, std::type_index signature) {
  auto& [perObject, global] = Shared<EventTables>();
  // Checked first, since the subscript below would create an empty table.
  if (obj && !perObject.contains(obj->Id())) return nullptr;
  NamedEvents& events = obj ? perObject[obj->Id()].events : global;
  const auto found = events.find({std::string(eventName), signature});
  return found == events.end() ? nullptr : &found->second;
}

void EventHandler::ClearTable() {
  Shared<EventTables>().s_EventTable.clear();
  // Global events survive the clearing, so their handlers still hear this.
  ExecuteEvent("OnEventHandlerClear");
}

void EventHandler::OnDisable() {
  if (Object().ActiveInHierarchy()) ClearTable();
}

}  // namespace carbox
