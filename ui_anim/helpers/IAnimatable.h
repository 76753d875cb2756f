#pragma once
// What every animation component and every helper of the animation kit can do. Everything runs
// on the main thread; end reports come from the tweening library's update (game or real time,
// as each animation says) or, for animations with nothing to play, from inside the call.
#include <functional>

namespace Features::SimpleAnimation {

/// A callback without arguments or result; an empty one is allowed everywhere and not called.
using Action = std::function<void()>;

class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  /// Starts the animation; onAnimationEndCallback (may be empty) is called when it has ended.
  virtual void PlayAnimation(Action onAnimationEndCallback) = 0;
  /// Freezes whatever runs, without reporting an end.
  virtual void StopAnimation() = 0;
  /// The owning object is being deactivated: any pending end report is dropped and the element
  /// is put into its resting state (each component says which).
  virtual void OnDisabled() = 0;
};

}  // namespace Features::SimpleAnimation
