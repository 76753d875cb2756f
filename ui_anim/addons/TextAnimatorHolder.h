#pragma once
// Holds the per-character animator of the text on its own object for the text animations. The
// animator is made on first use while the text is active and enabled, and disposed of when the
// holder's object is deactivated (disposal kills every tween of the animator first, so nothing
// writes to it afterwards): every activation works with a fresh animator, whose characters rest
// as the text shows them when it is made.
#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TextAnimator.h"

namespace Features::SimpleAnimation {

class TextAnimatorHolder : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.TextAnimatorHolder";

  template <class V>
  void Fields(V&) {}

  /// The text on the same object (found on first use and kept).
  engine::Text* WorkText();
  /// The animator of the text, made on demand; none while the text is inactive or disabled and
  /// none exists.
  tween::TextAnimator* Animator() { return SharedAnimator().get(); }
  /// The same, shared with the tweens' callbacks (which hold it weakly).
  std::shared_ptr<tween::TextAnimator> SharedAnimator();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DisposeAnimator();

  engine::Ref<engine::Text> workText{};
  std::shared_ptr<tween::TextAnimator> textAnimator{};
};

}  // namespace Features::SimpleAnimation
