#include "engine/core/ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace carbox {
namespace {

struct Cells {
  std::deque<ObjectId> all;  // a deque never moves its elements
  std::vector<ObjectId*> free;
  ObjectId lastId = 0;
};

/// Never freed: static handles are still read while the program exits.
Cells& TheCells() {
  static auto* cells = new Cells;
  return *cells;
}

}  // namespace

Tracked::Tracked() : id(++TheCells().lastId) {
  Cells& cells = TheCells();
  if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
  cell = cells.free.back();
  cells.free.pop_back();
  *cell = id;
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  if (!IsAlive()) return;
  *cell = 0;
  TheCells().free.push_back(cell);
}

void detail::AbortOnEmptyRef() {
  Log::Error("An empty or expired handle was followed.");
  std::abort();
}

}  // namespace carbox
