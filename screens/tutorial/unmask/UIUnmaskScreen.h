#pragma once
// The spotlight screen, the root of the spotlight template: a dimming background over the whole
// screen with a hole (the `mask` image, cut out of the background by the template's unmask
// component, which is fitted to the `target` rectangle), an optional pointing hand and an
// optional decoration. Initialize(settings) dims the background, sets the hole's shape and size,
// places the hand and the decoration, and starts following the element the settings name: the
// hole (and the hand, at its offset) is put over that element at once and on every following
// frame until the frames' summed game-time delta reaches 1 s; afterwards it stays where it was
// last placed. At a time scale of 0 the sum does not grow, so the hole keeps following. An
// element that is destroyed (its screen went) is never read again: the following stops and the
// spotlight hides itself, so the dimming never stays over a hole with nothing in it.
//
// For the window's drawing, the spotlight reads as plain state: HoleRect() (screen pixels),
// HoleShape() (the mask's sprite; empty means a rectangle), DimColor() (the background's colour
// with its alpha, times the content's canvas-group alpha). Followed() is the element the hole is
// over (none when it is gone).
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "screens/tutorial/unmask/UnmaskSettings.h"

namespace Core {

class UIUnmaskScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.UIUnmaskScreen";
  /// Seconds of summed game-time frame delta during which the hole follows its element.
  static constexpr float FollowSeconds = 1.0f;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> mask;
  engine::Ref<engine::RectTransform> target;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::RectTransform> extraPrefabParent;
  Core::UI::Foundation::UIConfig config;

  /// Applies the settings and starts the following (its first placement runs inside this call).
  /// Returns false, changing nothing else, when the settings name no element to follow.
  bool Initialize(const UnmaskSettings& settings);
  /// Shows the content with its animation.
  void Show();
  /// Hides the content with its animation; `callback` runs at its end.
  void Hide(std::function<void()> callback);

  /// The element the hole follows (none before Initialize or once it is destroyed).
  engine::Transform* Followed() const { return followed.Get(); }
  /// True while the hole still follows its element.
  bool IsFollowing() const { return engine::IsRunning(followRoutine); }
  /// The hole in screen pixels (the fitted mask's rectangle).
  engine::Rect HoleRect() const;
  const engine::Sprite& HoleShape() const;
  engine::Color DimColor() const;

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void LateUpdate() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("background", background);
    v("mask", mask);
    v("target", target);
    v("hand", hand);
    v("extraPrefabParent", extraPrefabParent);
    v("config", config);
  }

 private:
  engine::Routine Follow(engine::Vector2 handOffset);
  void Place(engine::Vector2 handOffset);

  engine::Ref<engine::Transform> followed;
  engine::RoutineHandle followRoutine;
  bool following = false;  // an element was given and has not gone yet
};

}  // namespace Core
