#pragma once
// One talent cell: its icon, a background and objects per state (Purchased, Available, Locked),
// grey while locked, and a select button that raises OnSelected(this). TalentsViewAd is the ad
// cell's type.
//
// SetupState(state): hides every state's objects with their animation, shows the state's own,
// sets the state's background and greys the cell for Locked. Each state used needs one entry of
// statesData; a state without one only changes the grey look (with an error line).
#include <string_view>
#include <vector>

#include "meta/talents/TalentState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/ui_effects/Grayscale.h"

namespace Core::MainMenu::Talents {

class TalentView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentView";

  struct StateData {
    TalentState state = TalentState::None;
    engine::Sprite backgroundSprite;
    std::vector<engine::Ref<engine::GameObject>> enableOnState;

    template <class V>
    void Fields(V& v) {
      v("state", state);
      v("backgroundSprite", backgroundSprite);
      v("enableOnState", enableOnState);
    }
  };

  std::vector<StateData> statesData;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Ref<ui_effects::Grayscale> grayscaleEffect;
  engine::Ref<engine::Button> selectButton;

  engine::Event<TalentView*> OnSelected;

  int TalentIndex() const { return talentIndex; }
  bool IsAdTalent() const { return isAdTalent; }
  TalentState State() const { return state; }

  void Redraw(int index, bool adTalent, TalentState newState, const engine::Sprite& sprite);
  void SetupState(TalentState newState);
  void SetIcon(const engine::Sprite& sprite);

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("statesData", statesData);
    v("background", background);
    v("icon", icon);
    v("grayscaleEffect", grayscaleEffect);
    v("selectButton", selectButton);
  }

 private:
  int talentIndex = 0;
  bool isAdTalent = false;
  TalentState state = TalentState::None;
  engine::Subscription click;
};

class TalentsViewAd : public TalentView {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentsViewAd";
};

}  // namespace Core::MainMenu::Talents
