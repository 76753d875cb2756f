/*
 * Builds the column of talent rows and keeps it in step with purchases. Initialize creates the
 * rows and subscribes to the scroll, the rows and TalentService; a cell's selection travels from
 * its TalentBar to OnSelected, which opens the info panel. A purchase comes back through the
 * service's event, not from the panel, and refreshes the rows. Row i holds talent i, so bars must
 * stay in index order.
 */
#include "screens/talents/TalentsScreen.h"

#include "core/extensions/ObjectExtensions.h"
#include "core/extensions/UIExtensions.h"
#include "core/ui/IMenuUIProvider.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu::Talents {

engine::RectTransform* TalentsScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void TalentsScreen::Initialize() {
  if (::Helpers::UI::ImprovedScrollRect* s = scrollRect.Get())
    if (auto* rect = s->gameObject()->GetComponent<engine::RectTransform>()) viewPortRect = rect->rect();
  // The old rows' subscriptions, objects and references all go before new rows are added, so a
  // repeated Initialize does not double the column.
  barSubscriptions.Reset();
  if (engine::LayoutGroup* l = layout.Get()) Extensions::DestroyChildren(l->transform());
  bars.clear();
  // The next talent and talentCountAfterTarget after it, from row 0: a relaunch shows the same
  // rows as the session that bought them.
  const int count = TalentService::TargetTalentIndex() + talentCountAfterTarget + 1;
  // With next talent 5 and talentCountAfterTarget 2 the count is 8, giving rows 0 to 7.
  for (int i = 0; i < count; ++i) AddBar(i);
  subscriptions.Reset();
  if (::Helpers::UI::ImprovedScrollRect* s = scrollRect.Get()) {
    subscriptions.Add(s->onValueChanged.Subscribe([this](engine::Vector2) {
      if (TalentsInfoPanel* p = infoBox.Get()) p->Hide();
    }));
    subscriptions.Add(s->OnTouch.Subscribe([this] {
      if (TalentsInfoPanel* p = infoBox.Get()) p->Hide();
    }));
  }
  // OnTalentPurchased is reached through the service class and its handler captures this, so
  // OnDestroy has to drop the subscription.
  subscriptions.Add(TalentService::OnTalentPurchased.Subscribe([this](int i, bool ad) { OnTalentPurchased(i, ad); }));
}

void TalentsScreen::AddBar(int index) {
  engine::LayoutGroup* l = layout.Get();
  if (talentBarPrefab == nullptr || l == nullptr) {
    engine::Debug::LogError("TalentsScreen: no row template or layout is set; no talent rows are shown.");
    return;
  }
  TalentBar* bar = engine::Instantiate(talentBarPrefab, l->transform());
  barSubscriptions.Add(bar->OnSelected.Subscribe([this](TalentView* v) { OnSelected(v); }));
  bar->Redraw(index);
  bars.emplace_back(bar);
}

void TalentsScreen::OnDestroy() {
  subscriptions.Reset();
  barSubscriptions.Reset();
  jump.Kill();
}

// Returns a position in bars, skipping rows that are gone, and falls back to 0 when no row holds
// the next talent.
int TalentsScreen::RowOfNextTalent() const {
  const int t = TalentService::TargetTalentIndex();
  for (size_t i = 0; i < bars.size(); ++i)
    if (bars[i] && bars[i]->TalentIndex() == t) return static_cast<int>(i);
  return 0;
}

void TalentsScreen::RebuildLayout() {
  if (engine::LayoutGroup* l = layout.Get()) Extensions::Rebuild(l);
}

void TalentsScreen::Show() {
  IMenuUIProvider::SetCurrentTab(this);
  if (engine::CanvasGroup* c = content.Get()) Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(c);
  RebuildLayout();
  // Showing the tab again within the delay leaves one pending jump, not two.
  jump.Kill();
  // Killed with the screen: the delayed jump never reaches a destroyed tab.
  jump = tween::DelayedCall(0.05f, [this] {
           if (TalentsAutoScroll* s = autoScroll.Get()) s->ScrollImmediately(RowOfNextTalent());
         }).SetTarget(this);
}

void TalentsScreen::Hide(std::function<void()> callback) {
  // A jump still waiting would otherwise move the scroll after the tab is hidden. The content goes
  // off without animation, so the callback runs before Hide returns.
  jump.Kill();
  if (TalentsInfoPanel* p = infoBox.Get()) p->Hide();
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(false);
  if (callback) callback();
}

void TalentsScreen::ShowTab() { IMenuUIProvider::ShowTalentsTab(); }
void TalentsScreen::HideTab() { IMenuUIProvider::HideTalentsTab(); }

void TalentsScreen::EnableScroll(bool isEnabled) {
  if (::Helpers::UI::ImprovedScrollRect* s = scrollRect.Get()) s->SetEnabled(isEnabled);
}

void TalentsScreen::OnSelected(TalentView* view) {
  if (view == nullptr) return;
  if (TalentsInfoPanel* p = infoBox.Get()) p->Show(view, view->TalentIndex(), view->IsAdTalent());
}

void TalentsScreen::OnTalentPurchased(int, bool isAdTalent) {
  if (TalentsInfoPanel* p = infoBox.Get()) p->Hide();
  // An ad purchase adds no row and does not scroll; the rows keep their indices and just refresh
  // their states.
  if (isAdTalent) {
    for (const auto& b : bars)
      if (b) b->RedrawStates();
    return;
  }
  // Continues from the last row: after talent 7 comes 8, and an empty column starts at 0.
  const int next = bars.empty() || !bars.back() ? 0 : bars.back()->TalentIndex() + 1;
  AddBar(next);
  // Redrawing moves the old next talent to Purchased and the new one to Available.
  for (size_t i = 0; i < bars.size(); ++i)
    if (bars[i]) bars[i]->Redraw(static_cast<int>(i));
  RebuildLayout();
  // Relies on TargetTalentIndex having advanced before the event is raised; otherwise this would
  // scroll to the row just bought. It follows the rebuild so the new row is laid out when the move
  // begins.
  if (TalentsAutoScroll* s = autoScroll.Get()) s->Scroll(RowOfNextTalent());
}

}  // namespace Core::MainMenu::Talents
