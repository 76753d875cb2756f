#pragma once
// A button of the main menu's tab bar. It is locked until its feature opens (the enableOnLock
// objects show, enableOnUnlock hide) and, once unlocked, selected or not: the selected button has
// the selected title colour and icon scale, shows its enableOnSelect objects and cannot be
// pressed again (its button component is disabled). The object lists are switched with their
// animations; the icon scales with the selected or unselected preset (or jumps to its target
// scale without animation).
//
// A click on an unlocked button raises OnClicked with the button, then plays a medium haptic tap.
// A locked button shows its locked look and does nothing when clicked.
#include <string_view>
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ScalePreset.h"

namespace Core::MainMenu {

class MenuTabButton : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.MenuTabButton";

  engine::Event<MenuTabButton*> OnClicked;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> titleText;
  Features::SimpleAnimation::ScalePreset selectedScalePreset;
  Features::SimpleAnimation::ScalePreset unselectedScalePreset;
  engine::Color selectedTextColor = engine::Color::white;
  engine::Color unselectedTextColor = engine::Color::gray;
  std::vector<engine::Ref<engine::GameObject>> enableOnLock;
  std::vector<engine::Ref<engine::GameObject>> enableOnUnlock;
  std::vector<engine::Ref<engine::GameObject>> enableOnSelect;
  std::vector<engine::Ref<engine::GameObject>> enableOnUnselect;

  void Lock();
  void Unlock();
  void Select(bool withAnimation);
  void Unselect(bool withAnimation);
  bool IsLocked() const { return isLocked; }

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("icon", icon);
    v("titleText", titleText);
    v("selectedScalePreset", selectedScalePreset);
    v("unselectedScalePreset", unselectedScalePreset);
    v("selectedTextColor", selectedTextColor);
    v("unselectedTextColor", unselectedTextColor);
    v("enableOnLock", enableOnLock);
    v("enableOnUnlock", enableOnUnlock);
    v("enableOnSelect", enableOnSelect);
    v("enableOnUnselect", enableOnUnselect);
  }

 private:
  void OnButtonClick();
  void SetState(bool selected, bool withAnimation);

  tween::Tween scaleTween;
  engine::Subscription click;
  bool isLocked{};
};

}  // namespace Core::MainMenu
