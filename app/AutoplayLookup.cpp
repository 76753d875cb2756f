#include "app/AutoplayLookup.h"

#include "platform/engine/Time.h"

namespace app {

engine::GameObject* AutoplayLookup::Get() {
  engine::GameObject* held = held_.Get();
  if (held != nullptr && held->activeInHierarchy()) return held;
  const int frame = engine::Time::frameCount();
  const int wait = held != nullptr ? heldRetryFrames_ : retryFrames_;
  // A frame count that went back (a world reset between runs) searches at once.
  if (frame < nextSearchFrame_ && nextSearchFrame_ - frame <= wait) return nullptr;
  nextSearchFrame_ = frame + wait;
  engine::GameObject* found = engine::GameObject::Find(name_);
  if (found != nullptr) held_ = found;
  return found != nullptr && found->activeInHierarchy() ? found : nullptr;
}

void AutoplayLookup::Reset() {
  held_ = engine::Ref<engine::GameObject>{};
  nextSearchFrame_ = 0;
}

}  // namespace app
