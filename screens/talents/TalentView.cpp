/*
 * Draws one talent cell and reports taps on it. Redraw stores which talent the cell stands for,
 * then sets the icon and the state; SetupState can also run alone when just the state has changed.
 */
#include "screens/talents/TalentView.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu::Talents {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void TalentView::Awake() {
  if (engine::Button* b = selectButton.Get()) click = b->onClick.Subscribe([this] { OnSelected(this); });
}

void TalentView::OnDestroy() { click.Reset(); }

void TalentView::Redraw(int index, bool adTalent, TalentState newState, const engine::Sprite& sprite) {
  talentIndex = index;
  isAdTalent = adTalent;
  SetIcon(sprite);
  SetupState(newState);
}

void TalentView::SetIcon(const engine::Sprite& sprite) {
  if (engine::Image* i = icon.Get()) i->sprite = sprite;
}

// The first entry matching the state wins; a duplicate is neither shown nor hidden. The own
// objects are shown after the loop, so an object listed under two states gets its hide call first
// and its show call last.
void TalentView::SetupState(TalentState newState) {
  state = newState;
  const StateData* own = nullptr;
  for (const StateData& d : statesData) {
    if (d.state == newState && own == nullptr) own = &d;
    if (d.state == newState) continue;
    // Objects already inactive are skipped, so no hide animation starts on them.
    for (const auto& o : d.enableOnState)
      if (engine::GameObject* g = o.Get(); g != nullptr && g->activeSelf()) SimpleAnimationExtensions::SetInactiveWithAnimation(g);
  }
  if (own != nullptr) {
    for (const auto& o : own->enableOnState)
      if (engine::GameObject* g = o.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(g);
    if (engine::Image* b = background.Get()) b->sprite = own->backgroundSprite;
  } else {
    engine::Debug::LogError(fmt::format("TalentView {}: no look for talent state {}.", gameObject()->name, static_cast<int>(newState)));
  }
  if (ui_effects::Grayscale* g = grayscaleEffect.Get()) g->SetEnabled(newState == TalentState::Locked);
}

}  // namespace Core::MainMenu::Talents
