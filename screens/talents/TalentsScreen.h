#pragma once
// The talents tab: a scrolling column of talent rows (TalentBar) with the info panel of a selected
// cell. Made once by the main menu when the talents open (Initialize), then shown and hidden as
// the player switches tabs; hiding only switches its content off.
//
// Rows: talents 0 to TargetTalentIndex + talentCountAfterTarget (so the next talent and the two
// after it are always there, also after a relaunch); each main purchase appends one row, redraws
// every row and scrolls to the row of the new next talent. Showing the tab jumps the scroll to
// that row 0.05 s later (game time); scrolling or tapping the column closes the info panel, as
// does any purchase.
#include <functional>
#include <string_view>
#include <vector>

#include "core/ui/ITalentsTab.h"
#include "core/ui/MenuTab.h"
#include "core/ui/UIElements.h"
#include "core/ui/widgets/ImprovedScrollRect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/tween/Tween.h"
#include "screens/talents/TalentBar.h"
#include "screens/talents/TalentsAutoScroll.h"
#include "screens/talents/TalentsInfoPanel.h"

namespace Core::MainMenu::Talents {

class TalentsScreen : public Core::MainMenu::MenuTab, public Core::MainMenu::ITalentsTab {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentsScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<::Helpers::UI::ImprovedScrollRect> scrollRect;
  engine::Ref<engine::LayoutGroup> layout;
  engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
  TalentBar* talentBarPrefab = nullptr;
  engine::Ref<TalentsInfoPanel> infoBox;
  engine::Ref<TalentsAutoScroll> autoScroll;
  int talentsCountBeforeTarget = 2;
  int talentCountAfterTarget = 2;
  Core::UI::Foundation::UIConfig config;

  const std::vector<engine::Ref<TalentBar>>& Bars() const { return bars; }
  TalentsInfoPanel* InfoBox() const { return infoBox.Get(); }

  // ITalentsTab and MenuTab.
  void Initialize() override;
  void Show() override;
  void Hide(std::function<void()> callback) override;
  void ShowTab() override;
  void HideTab() override;
  void EnableScroll(bool isEnabled);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("scrollRect", scrollRect);
    v("layout", layout);
    v("contentSizeFitter", contentSizeFitter);
    v("talentBarPrefab", talentBarPrefab);
    v("infoBox", infoBox);
    v("autoScroll", autoScroll);
    v("talentsCountBeforeTarget", talentsCountBeforeTarget);
    v("talentCountAfterTarget", talentCountAfterTarget);
    v("config", config);
  }

 private:
  void AddBar(int index);
  void OnTalentPurchased(int index, bool isAdTalent);
  void OnSelected(TalentView* view);
  int RowOfNextTalent() const;
  void RebuildLayout();

  std::vector<engine::Ref<TalentBar>> bars;
  engine::Rect viewPortRect;
  engine::SubscriptionSet subscriptions;
  engine::SubscriptionSet barSubscriptions;
  tween::Tween jump;
};

}  // namespace Core::MainMenu::Talents
