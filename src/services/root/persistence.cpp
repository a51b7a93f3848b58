/*
 * Remembers the first object started under each name and destroys later namesakes.
 */
#include "services/root/persistence.h"

#include <map>

#include "engine/core/world.h"

namespace carbox {
namespace {

struct FirstObjects {
  std::map<std::string, ObjectId> dicts;
};

}  // namespace

void RemoveIfExist::Start() {
  // try_emplace leaves an existing entry alone, so a second object gets the first one's id and
  // fails the comparison.
  const ObjectId first = Shared<FirstObjects>().dicts.try_emplace(Object().Name(), Object().Id()).first->second;
  if (first != Object().Id()) Destroy(Object());
}

}  // namespace carbox
