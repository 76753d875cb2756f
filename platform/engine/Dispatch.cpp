#include "platform/engine/Dispatch.h"

#include <deque>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/Debug.h"

namespace engine {

namespace {
/// One list of receivers per nesting level of Send. A deque, so the lists of the outer levels
/// stay where they are while an inner call adds a level; each keeps its capacity for the next
/// call at its level.
struct Levels {
  std::deque<std::vector<detail::DispatchEntry>> lists;
  size_t depth = 0;
};
Levels& L() {
  static Levels levels;
  return levels;
}

}  // namespace

namespace detail {

DispatchList::DispatchList()
    : entries([]() -> std::vector<DispatchEntry>& {
        Levels& l = L();
        if (l.depth == l.lists.size()) l.lists.emplace_back();
        return l.lists[l.depth++];
      }()) {}

DispatchList::~DispatchList() {
  entries.clear();  // lets go of the trackers; the capacity stays
  --L().depth;
}
}  // namespace detail

void Dispatch::LogFailure(std::string_view what, const Component* c) {
  std::string where(what);
  if (c != nullptr && c->gameObject() != nullptr) where += " of " + c->gameObject()->name;
  Debug::LogCurrentException(where);
}

}  // namespace engine
