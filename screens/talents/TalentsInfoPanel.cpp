/*
 * Presents the selected talent and handles its purchase. Show records the selection and Redraw
 * fills the panel from TalentService and the stat catalogue. The click handlers act on that same
 * selection, and just while isDisplayed is set, so taps during the hide animation do nothing. Hide
 * clears the flag before its animation starts.
 */
#include "screens/talents/TalentsInfoPanel.h"

#include <cmath>

#include "combat/stats/AllStatsInfo.h"
#include "core/services/Service.h"
#include "core/ui/IWarningUIProvider.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "screens/TextFormat.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu::Talents {

using Features::SimpleAnimation::SimpleAnimationExtensions;
using Infrastructure::Services::Service;
namespace Warnings = Core::UI::Providers;

namespace {

// Rounds to the nearest whole number; in the default rounding mode halves go to the even one, so
// 2.5 becomes 2 and 3.5 becomes 4.
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

/// The format with {0} and {1} filled.
std::string Fill(std::string_view format, const std::string& first, const std::string& second) {
  std::string text = Screens::FormatText(format, first);
  // The search resumes behind the inserted text; a "{1}" inside the second value would otherwise
  // be replaced again without end.
  for (size_t at = text.find("{1}"); at != std::string::npos; at = text.find("{1}", at + second.size()))
    text.replace(at, 3, second);
  return text;
}

}  // namespace

void TalentsInfoPanel::OnEnable() {
  if (engine::Button* b = purchaseButton.Get()) buttons.Add(b->onClick.Subscribe([this] { OnPurchaseClicked(); }));
  if (engine::Button* b = adButton.Get()) buttons.Add(b->onClick.Subscribe([this] { OnAdClicked(); }));
}

void TalentsInfoPanel::OnDisable() {
  buttons.Reset();
  Warnings::INoMoneyWarningUIProvider::HideImmediately();
}

// The selection is stored before Redraw, which reads it. A null target leaves the panel where it
// is.
void TalentsInfoPanel::Show(engine::Component* target, int index, bool adTalent) {
  talentIndex = index;
  isAdTalent = adTalent;
  isDisplayed = true;
  if (target != nullptr) transform()->SetPosition(target->transform()->position());
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  Redraw();
}

void TalentsInfoPanel::Hide() {
  // A main purchase can reach this twice, from the click handler and from the screen's purchase
  // handler; the second call does nothing.
  if (!isDisplayed) return;
  isDisplayed = false;
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c);
}

void TalentsInfoPanel::Redraw() {
  const Consumable cost = TalentService::GetTalentCost(talentIndex);
  const TalentService::StatModifier bonus = TalentService::GetTalentModifier(talentIndex, isAdTalent);
  if (isAdTalent) {
    if (engine::Button* b = adButton.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(b->gameObject());
    if (engine::Button* b = purchaseButton.Get()) b->gameObject()->SetActive(false);
  } else {
    if (engine::Button* b = purchaseButton.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(b->gameObject());
    if (engine::Button* b = adButton.Get()) b->gameObject()->SetActive(false);
    if (engine::Text* t = costText.Get()) {
      t->text = WholeNumber(cost.value);
      // With no ResourcesData service the cost takes the unavailable colour.
      const bool affordable = Service::Has<ResourcesData>() && Service::Get<ResourcesData>().HasValue(cost.type, cost.value);
      t->color = affordable ? purchaseAvailableColor : purchaseUnavailableColor;
    }
  }
  // Stays null if the catalogue has no entry; the title is then empty and both placeholders are
  // filled with empty text.
  const StatInfoData* info = nullptr;
  AllStatsInfo::TryGetData(bonus.statType, info);
  const std::string statName = info != nullptr ? info->statName : std::string();
  if (engine::Text* t = titleText.Get()) t->text = statName;
  if (engine::Text* t = infoText.Get()) t->text = Fill(infoTextFormat, statName, info != nullptr ? info->GetStatModifierInfo(bonus) : "");
}

void TalentsInfoPanel::OnPurchaseClicked() {
  engine::Button* button = purchaseButton.Get();
  if (!isDisplayed || isAdTalent) return;
  // A refusal has two readings: if the talent can no longer be purchased the panel just closes,
  // and if it still can, the balance is taken as the cause and the toast appears at the button.
  if (Service::Get<TalentService>().BuyTalent(talentIndex)) {
    Hide();
  } else if (!TalentService::CanPurchaseTalent(talentIndex, false)) {
    Hide();  // bought already (a second tap): nothing to pay
  } else {
    Warnings::INoMoneyWarningUIProvider::Show(button != nullptr ? button->transform()->position() : engine::Vector3{});
  }
  haptics::Haptics::MediumTap();
}

void TalentsInfoPanel::OnAdClicked() {
  if (!isDisplayed || !isAdTalent) return;
  // The service records the talent when the ad ends with success (the panel may be gone by
  // then); the screen hides the panel on the purchase.
  const int index = talentIndex;
  // The toast needs both a refusal and a talent that can still be bought; a refusal for a talent
  // that cannot be bought stays silent. The panel is not hidden here.
  if (!Service::Get<TalentService>().BuyAdTalent(index) && TalentService::CanPurchaseTalent(index, true))
    Warnings::INoRvAvailableWarningUIProvider::Show();
  haptics::Haptics::MediumTap();
}

}  // namespace Core::MainMenu::Talents
