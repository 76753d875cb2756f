#pragma once
// What the tween-driven animation components share: the last tween built and played
// (`animationTween`), and the stop and disabled rules.
//  - Playing kills the tween the last play built (it writes the same property) before building
//    the new one; the old tween's end report belonged to an older helper run, which ignores it.
//  - StopAnimation pauses the tween; its end report stays pending.
//  - OnDisabled of kind rewind: the completion callback is removed and the tween rewound to its
//    very start (delay included): the element takes the tween's start values, the tween stays
//    paused there.
//  - OnDisabled of kind complete: the completion callback is removed and the tween completed at
//    once without the callbacks inside it: the element jumps to the tween's end values (for
//    loops the end of their last pass; an Incremental loop ends where its current pass ends
//    instead of 2^31 passes on).
//  - A tween that could not be built (the element lacks its target) is reported as ended at once,
//    with an error naming the object, so a show or hide never waits for it.
//  - Destroying the component kills its tween.
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"

namespace Features::SimpleAnimation {

template <class Family>
class TweenAnimation : public Family {
 public:
  void StopAnimation() override { animationTween.Pause(); }

 protected:
  void OnDestroy() override {
    animationTween.Kill();
    Family::OnDestroy();
  }

  /// Kills the tween of the last play (before a new one is built).
  void KillLast() { animationTween.Kill(); }

  /// Plays a freshly built tween and keeps it; reports the end at once when it is not there.
  void PlayBuilt(tween::Tween built, const Action& onAnimationEndCallback, std::string_view what) {
    animationTween = built;
    if (!built.IsActive()) {
      MissingTarget(what);
      if (onAnimationEndCallback) onAnimationEndCallback();
      return;
    }
    built.Play();
  }

  void MissingTarget(std::string_view what) const {
    const engine::GameObject* go = this->gameObject();
    engine::Debug::LogError(std::string(what) + " on '" + (go ? go->Path() : std::string("?")) +
                            "' has nothing to animate; its end is reported at once.");
  }

  void RewindSilently() {
    if (!animationTween.IsActive()) return;
    animationTween.OnComplete(nullptr);
    animationTween.Rewind();
  }

  /// `endThisPass`: an Incremental loop, which ends where its current pass ends.
  void CompleteSilently(bool endThisPass = false) {
    if (!animationTween.IsActive()) return;
    animationTween.OnComplete(nullptr);
    if (endThisPass) animationTween.CompletePass(false);
    else animationTween.Complete(false);
  }

  tween::Tween animationTween{};
};

}  // namespace Features::SimpleAnimation
