#pragma once
// Sends a call to the active, enabled behaviours on one object that implement a handler interface
// (physics contacts, animator reports and clip events), each inside an error boundary. The
// receivers are collected before the first call, so a handler may add or remove components; one
// destroyed or disabled by an earlier handler is skipped. Nested sends (a handler that causes
// another send) are allowed. Collecting reuses storage: no allocation once warmed up.
#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine::detail {

template <class Handler, class Fn>
bool SendToHandlers(GameObject* target, const char* what, Fn&& fn) {
  static std::vector<std::vector<Behaviour*>> levels;
  static size_t depth = 0;
  if (!target || target->IsDestroyed()) return false;
  const size_t level = depth;
  if (levels.size() <= level) levels.emplace_back();
  levels[level].clear();
  for (const auto& c : target->AllComponents())
    if (c->IsBehaviour() && dynamic_cast<Handler*>(c.get())) levels[level].push_back(static_cast<Behaviour*>(c.get()));
  const size_t count = levels[level].size();
  ++depth;
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = levels[level][i];  // re-read: a nested send may have grown `levels`
    if (b->IsDestroyed() || !b->isActiveAndEnabled()) continue;
    Handler* h = dynamic_cast<Handler*>(b);
    Guarded(what, [&] { fn(*h); });
  }
  --depth;
  return count > 0;
}

}  // namespace engine::detail
