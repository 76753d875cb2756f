#pragma once
// The full-screen community-invite window, the promotion window's twin without a video. A show
// request sets the reward text, waits its delay (real time), then freezes and mutes the game
// (WindowFreeze: what was in force comes back when it closes), hides the close button, shows the
// join button and the reward badge and plays the show animation; the close button appears once
// the record's "showCloseButtonAfterTime" seconds of real time have passed after the animation.
// The join button hides both buttons and raises JoinButtonClicked. The package's hide request
// (the player came back after the tap) plays the reward ending (1 s, particles, badge shrinks,
// 1 s more) and closes; the close button and the close request close at once.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "studio/discord/HalvoraDiscordWindowAnimation.h"
#include "studio/windows/WindowFreeze.h"

namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscordUI : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Discord.HalvoraDiscordUI";

  engine::Ref<HalvoraDiscordWindowAnimation> windowAnimation;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::CanvasGroup> background;
  engine::Ref<engine::Text> rewardText;
  std::string rewardTextFormat = "+{0}";
  engine::Ref<engine::Transform> rewardIconHolder;
  engine::Ref<engine::Button> discordButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> getRewardEffect;

  void Show(float delay);
  void Hide();
  void ShowCloseButton();
  /// The reward text from the record's "reward".
  void SetRewardAmountText();
  bool IsShown() const { return freeze.IsHolding(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("windowAnimation", windowAnimation);
    v("content", content);
    v("background", background);
    v("rewardText", rewardText);
    v("rewardTextFormat", rewardTextFormat);
    v("rewardIconHolder", rewardIconHolder);
    v("discordButton", discordButton);
    v("closeButton", closeButton);
    v("getRewardEffect", getRewardEffect);
  }

 private:
  engine::Routine ShowRoutine(float delay);
  engine::Routine CloseButtonRoutine(float seconds);
  engine::Routine RewardRoutine();
  void OnJoinClicked();

  engine::RoutineHandle showCloseButtonRoutine;
  engine::SubscriptionSet subscriptions;
  WindowFreeze freeze;
};

}  // namespace Wexlor::HalvoraExternals::Discord
