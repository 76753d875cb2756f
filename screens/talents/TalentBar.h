#pragma once
// One row of the talent track: main talent `TalentIndex` and, on even rows, ad talent
// TalentIndex / 2 (the objects of enableOnAdTalent show only on those rows). With t the next main
// talent: the main cell is Purchased below t, Available at t, Locked above; the ad cell is
// Purchased once bought, else Locked while t < its row, else Available (so ad talent a opens
// when the main track reaches row 2a). Either cell's selection is raised as OnSelected.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "screens/talents/TalentView.h"

namespace Core::MainMenu::Talents {

class TalentBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentBar";

  engine::Ref<TalentView> talentsView;
  engine::Ref<TalentView> adTalentsView;
  std::vector<engine::Ref<engine::GameObject>> enableOnAdTalent;

  engine::Event<TalentView*> OnSelected;

  int TalentIndex() const { return talentIndex; }
  TalentView* GetTalentView() const { return talentsView.Get(); }
  TalentView* AdTalentView() const { return adTalentsView.Get(); }
  bool HasAdTalent() const { return talentIndex % 2 == 0; }

  void Redraw(int index);
  /// Re-sets the cells' states after a purchase (the row's indices stay).
  void RedrawStates();

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("talentsView", talentsView);
    v("adTalentsView", adTalentsView);
    v("enableOnAdTalent", enableOnAdTalent);
  }

 private:
  TalentState MainState() const;
  TalentState AdState() const;

  int talentIndex = 0;
  engine::SubscriptionSet cells;
};

}  // namespace Core::MainMenu::Talents
