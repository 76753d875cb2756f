/*
 * Passes button clicks on as OnButtonPressed, but only while the component is enabled.
 */
#include "screens/tutorial/input/UITapToPlayTutorial.h"

#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;

void UITapToPlayTutorial::OnEnable() {
  // Dropped first, so that one click is not raised twice.
  clicked.Reset();
  if (engine::Button* b = button.Get()) clicked = b->onClick.Subscribe([this] { OnButtonPressed(); });
}

void UITapToPlayTutorial::OnDisable() { clicked.Reset(); }

void UITapToPlayTutorial::Show() {
  if (engine::GameObject* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
}
