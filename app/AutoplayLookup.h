#pragma once
// A screen object the bot watches for by name, as a player watches for a screen to come up.
// `Get()` returns the object while it is active in the hierarchy, else nullptr. The object found
// is held (a weak reference) and checked each call without a search. A search by name (active
// objects only) runs at most once every `retryFrames` frames while nothing is held, and once every
// `heldRetryFrames` while the held object is alive but hidden (in case another object of that
// name took its place). Frames are counted, so runs with the same seed search on the same frames.
// The bot thus notices a screen a few frames after it opens, and play costs few tree walks.
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace app {

class AutoplayLookup {
 public:
  explicit AutoplayLookup(std::string_view name, int retryFrames = 10, int heldRetryFrames = 60)
      : name_(name), retryFrames_(retryFrames), heldRetryFrames_(heldRetryFrames) {}

  engine::GameObject* Get();
  /// Forgets the object held and searches on the next call.
  void Reset();

 private:
  std::string_view name_;
  int retryFrames_;
  int heldRetryFrames_;
  engine::Ref<engine::GameObject> held_;
  int nextSearchFrame_ = 0;
};

}  // namespace app
