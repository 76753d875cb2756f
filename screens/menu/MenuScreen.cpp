/*
 * Keeps the selection of the tab bar and shows or hides its content. Awake puts the buttons in
 * their starting state and then listens to their clicks. A click only moves the selection here;
 * the tab itself is switched by MenuTabSelectHelper, which listens to the same event.
 */
#include "screens/menu/MenuScreen.h"

#include "core/extensions/UIExtensions.h"
#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* MenuScreen::RectTransform() const { return engine::RectTransform::Of(transform()); }

void MenuScreen::Awake() {
  SelectDefaultButton();
  for (const auto& b : menuButtons)
    if (MenuTabButton* button = b.Get())
      clicks.Add(button->OnClicked.Subscribe([this](MenuTabButton* clicked) { OnButtonClicked(clicked); }));
}

void MenuScreen::OnDestroy() { clicks.Reset(); }

void MenuScreen::SelectDefaultButton() {
  for (const auto& b : menuButtons) {
    if (MenuTabButton* button = b.Get()) {
      button->Unselect(false);
      button->Lock();
    }
  }
  // The loop above has locked the default button too if it is in the list, and a locked button
  // ignores clicks. With no default set, nothing is selected.
  if (MenuTabButton* button = defaultSelectedButton.Get()) {
    button->Unlock();
    SelectButton(button);
  }
}

void MenuScreen::SelectButton(MenuTabButton* button) {
  selectedButton = button;
  button->Select(true);
  if (engine::LayoutGroup* layout = buttonsLayout.Get()) Extensions::Rebuild(layout);
}

void MenuScreen::OnButtonClicked(MenuTabButton* button) {
  // Unselecting comes first, so that a click reported by the selected button itself still ends
  // with it selected.
  if (MenuTabButton* selected = selectedButton.Get()) selected->Unselect(true);
  SelectButton(button);
}

void MenuScreen::Show() {
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
  IMenuUIProvider::ShowBattleTab();
}

void MenuScreen::Hide(std::function<void()> callback) {
  if (!content) {
    // Nothing to animate: the hide has ended at once.
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

}  // namespace Core::MainMenu
