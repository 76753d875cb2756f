/*
 * Turns one row index into the look of its two cells and passes their selections on. Redraw stores
 * the index, and both state methods work from it and from the purchases TalentService reports at
 * that moment. RedrawStates therefore needs an earlier Redraw to have set the row.
 */
#include "screens/talents/TalentBar.h"

#include "combat/stats/AllStatsInfo.h"
#include "meta/talents/TalentService.h"

namespace Core::MainMenu::Talents {

namespace {

// A stat without a catalogue entry gives an empty sprite.
engine::Sprite SpriteOf(int index, bool isAd) {
  const StatInfoData* info = nullptr;
  if (AllStatsInfo::TryGetData(TalentService::GetTalentModifier(index, isAd).statType, info) && info != nullptr)
    return info->statSprite;
  return {};
}

}  // namespace

void TalentBar::Awake() {
  for (TalentView* view : {talentsView.Get(), adTalentsView.Get()})
    if (view != nullptr) cells.Add(view->OnSelected.Subscribe([this](TalentView* v) { OnSelected(v); }));
}

void TalentBar::OnDestroy() { cells.Reset(); }

TalentState TalentBar::MainState() const {
  const int t = TalentService::TargetTalentIndex();
  if (talentIndex == t) return TalentState::Available;
  return talentIndex < t ? TalentState::Purchased : TalentState::Locked;
}

// Meant for even rows: row 6 maps to ad talent 3, which is Locked at main target 5 and Available
// at 6 unless bought.
TalentState TalentBar::AdState() const {
  const int a = talentIndex / 2;
  if (TalentService::HasPurchasedTalent(a, true)) return TalentState::Purchased;
  return TalentService::TargetTalentIndex() < talentIndex ? TalentState::Locked : TalentState::Available;
}

void TalentBar::Redraw(int index) {
  // Set first, because HasAdTalent and both state methods read it.
  talentIndex = index;
  if (TalentView* main = talentsView.Get()) main->Redraw(index, false, MainState(), SpriteOf(index, false));
  const bool withAd = HasAdTalent();
  if (TalentView* ad = adTalentsView.Get()) {
    ad->gameObject()->SetActive(withAd);
    if (withAd) ad->Redraw(index / 2, true, AdState(), SpriteOf(index / 2, true));
  }
  for (const auto& o : enableOnAdTalent)
    if (engine::GameObject* g = o.Get()) g->SetActive(withAd);
}

void TalentBar::RedrawStates() {
  if (TalentView* main = talentsView.Get()) main->SetupState(MainState());
  if (!HasAdTalent()) return;
  if (TalentView* ad = adTalentsView.Get()) ad->SetupState(AdState());
}

}  // namespace Core::MainMenu::Talents
