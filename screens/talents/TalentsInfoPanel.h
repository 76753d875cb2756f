#pragma once
// The info panel of a selected talent cell: the bonus's stat name as the title, its wording in
// the info text ("{0} {1}": the stat name, then the bonus as the stat catalogue words it), and
// either the buy button with the cost (coloured by whether the balance covers it) for a main
// talent or the watch-ad button for an ad talent.
//
// Buy: pays the talent with soft currency through "currency_outcome_talents" and records it
// (TalentService::BuyTalent, which refuses anything but the next main talent, so a second tap
// during the panel's hide can never pay twice); not enough currency shows the toast at the
// button. Watch-ad: a rewarded ad "rew_talent"; a refusal shows the no-ad toast at the pointer;
// the talent is recorded when the ad ends with success. Both buttons end with a medium haptic
// tap. Disabling the panel stops its listeners and removes the not-enough-currency toast at once.
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace Core::MainMenu::Talents {

class TalentsInfoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentsInfoPanel";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Text> costText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> infoText;
  std::string infoTextFormat = "{0} {1}";
  engine::Color purchaseAvailableColor = engine::Color::white;
  engine::Color purchaseUnavailableColor = engine::Color(1, 0, 0, 1);

  bool IsAdTalent() const { return isAdTalent; }
  int TalentIndex() const { return talentIndex; }
  bool IsDisplayed() const { return isDisplayed; }
  engine::Button* PurchaseButton() const { return purchaseButton.Get(); }

  void Show(engine::Component* target, int index, bool adTalent);
  void Hide();
  void Redraw();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("purchaseButton", purchaseButton);
    v("adButton", adButton);
    v("costText", costText);
    v("titleText", titleText);
    v("infoText", infoText);
    v("infoTextFormat", infoTextFormat);
    v("purchaseAvailableColor", purchaseAvailableColor);
    v("purchaseUnavailableColor", purchaseUnavailableColor);
  }

 private:
  void OnPurchaseClicked();
  void OnAdClicked();

  bool isAdTalent = false;
  int talentIndex = 0;
  bool isDisplayed = false;
  engine::SubscriptionSet buttons;
};

}  // namespace Core::MainMenu::Talents
