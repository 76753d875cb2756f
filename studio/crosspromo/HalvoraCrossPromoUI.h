#pragma once
// The full-screen promotion window. A show request fills the texts from the current item, waits
// its delay (real time, the game still runs), then freezes the game and mutes it (WindowFreeze:
// whatever time scale and volume were in force come back when it closes), shows the close and
// play buttons and the reward badge and plays the show animation; once that has finished the
// close button is held back for the record's "showCloseButtonAfterTime" seconds of real time. The
// play button hides both buttons and raises DownloadButtonClicked. The window closes on its close
// button, on the package's hide request (the next frame), or after the reward ending (1 s, the
// particles and the badge shrinking, 1 s more). Everything runs on real time.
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
#include "platform/engine/video/VideoPlayer.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowAnimation.h"
#include "studio/windows/WindowFreeze.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoUI : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoUI";

  engine::Ref<HalvoraCrossPromoWindowAnimation> windowAnimation;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::CanvasGroup> background;
  engine::Ref<engine::Button> playNowButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> rewardText;
  std::string rewardTextFormat = "+{0}";
  engine::Ref<engine::Transform> rewardIconHolder;
  engine::Ref<engine::GameObject> getRewardEffect;

  /// Starts the show routine with a delay in seconds of real time.
  void Show(float delay);
  /// Gives back the time scale and volume, clears the video picture and plays the hide.
  void Hide();
  /// Holds the close button back for the record's time (restarted by every call).
  void ShowCloseButton();
  /// Whether the window holds the game frozen.
  bool IsShown() const { return freeze.IsHolding(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("windowAnimation", windowAnimation);
    v("content", content);
    v("background", background);
    v("playNowButton", playNowButton);
    v("closeButton", closeButton);
    v("videoPlayer", videoPlayer);
    v("titleText", titleText);
    v("descriptionText", descriptionText);
    v("rewardText", rewardText);
    v("rewardTextFormat", rewardTextFormat);
    v("rewardIconHolder", rewardIconHolder);
    v("getRewardEffect", getRewardEffect);
  }

 private:
  engine::Routine ShowRoutine(float delay);
  engine::Routine CloseButtonRoutine(float seconds);
  engine::Routine HideNextFrame();
  engine::Routine RewardRoutine();
  void OnPlayNowClicked();
  void ClearRenderTexture();

  engine::RoutineHandle showCloseButtonRoutine;
  engine::SubscriptionSet subscriptions;
  WindowFreeze freeze;
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
