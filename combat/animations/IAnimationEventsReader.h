#pragma once
// Marker of the readers of animation clip events (ICombatAnimationEventsReader).

namespace Core::Animations {

class IAnimationEventsReader {
 public:
  virtual ~IAnimationEventsReader() = default;
};

}  // namespace Core::Animations
