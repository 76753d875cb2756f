#pragma once
// The first level's tap-to-play screen, an object of the level scene (inactive until the input
// tutorial needs it). While enabled its button's click raises OnButtonPressed; Show() shows the
// content with its animation.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"

class UITapToPlayTutorial : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UITapToPlayTutorial";

  engine::Event<> OnButtonPressed;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> content;

  void Show();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("content", content);
  }

 private:
  engine::Subscription clicked;
};
