/*
 * Keeps two separate states, locked and selected, and matches the button's look to them. Lock and
 * Unlock change the flag that click handling checks and the two lock lists. Select and Unselect
 * share SetState, which sets the title colour, icon scale, Button component and selection lists. A
 * click changes neither state here; it is only reported through OnClicked, and MenuScreen answers
 * by selecting.
 */
#include "screens/menu/MenuTabButton.h"

#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu {

using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (o) SimpleAnimationExtensions::SetActiveWithAnimation(o.Get());
}
void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (o) SimpleAnimationExtensions::SetInactiveWithAnimation(o.Get());
}
}  // namespace

void MenuTabButton::Awake() {
  if (engine::Button* b = button.Get()) click = b->onClick.Subscribe([this] { OnButtonClick(); });
}

void MenuTabButton::OnDestroy() {
  click.Reset();
  scaleTween.Kill();
}

void MenuTabButton::OnButtonClick() {
  // Lock leaves the Button component as it is, so clicks on a locked button can still arrive and
  // are dropped here, without event or haptic tap.
  if (isLocked) return;
  OnClicked(this);
  haptics::Haptics::MediumTap();
}

void MenuTabButton::Lock() {
  isLocked = true;
  ShowAll(enableOnLock);
  HideAll(enableOnUnlock);
}

void MenuTabButton::Unlock() {
  isLocked = false;
  HideAll(enableOnLock);
  ShowAll(enableOnUnlock);
}

void MenuTabButton::Select(bool withAnimation) { SetState(true, withAnimation); }

void MenuTabButton::Unselect(bool withAnimation) { SetState(false, withAnimation); }

void MenuTabButton::SetState(bool selected, bool withAnimation) {
  Features::SimpleAnimation::ScalePreset& preset = selected ? selectedScalePreset : unselectedScalePreset;
  if (engine::Text* title = titleText.Get()) title->color = selected ? selectedTextColor : unselectedTextColor;
  if (engine::Image* image = icon.Get()) {
    if (withAnimation) {
      // The previous tween is ended first; otherwise a quick unselect after a select would leave
      // two tweens writing the same icon scale.
      scaleTween.Kill();
      scaleTween = preset.CreateTween(image->transform(), {});
      scaleTween.Play();
    } else {
      scaleTween.Kill();  // a running scale would move the icon off the state it jumped to
      image->transform()->localScale = preset.targetScale;
    }
  }
  // The selected tab cannot be pressed again.
  if (engine::Button* b = button.Get()) b->SetEnabled(!selected);
  if (selected) {
    ShowAll(enableOnSelect);
    HideAll(enableOnUnselect);
  } else {
    HideAll(enableOnSelect);
    ShowAll(enableOnUnselect);
  }
}

}  // namespace Core::MainMenu
