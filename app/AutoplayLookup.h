#pragma once
// A screen object the bot watches for by name, as a player watches for a screen to come up.
// `Get()` returns the object while it is active in the hierarchy, else nullptr. The object found
// is held (a weak reference) and checked each call without a search; a search by name runs only
// while nothing active is held, and then at most once every `retryFrames` frames (a frame count,
// so runs with the same seed search on the same frames). The bot thus notices a screen up to
// `retryFrames - 1` frames after it opens, and per-frame play costs no tree walk.
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace app {

class AutoplayLookup {
 public:
  explicit AutoplayLookup(std::string_view name, int retryFrames = 6) : name_(name), retryFrames_(retryFrames) {}

  engine::GameObject* Get();
  /// Forgets the object held and searches on the next call.
  void Reset();

 private:
  std::string_view name_;
  int retryFrames_;
  engine::Ref<engine::GameObject> held_;
  int nextSearchFrame_ = 0;
};

}  // namespace app
