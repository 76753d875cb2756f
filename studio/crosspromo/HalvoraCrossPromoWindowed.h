#pragma once
// The in-menu tile that offers the promoted app: its video and a short title, and two buttons
// that open the promotion window at once. The tile's object template is
// "prefabs/studio/HalvoraCrossPromoWindowed"; the menu places a copy in its battle tab. When the
// tile is enabled it waits until the manager is initialised and then shows its content when the
// record lets the tile show ("windowedEnabled", "showWindowedAfterLevel") and the current item's
// video is on disk; otherwise, and once nothing is left to promote, the content stays hidden.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/video/VideoPlayer.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoWindowed : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoWindowed";
  /// The content path of the tile's object template.
  static constexpr const char* TemplatePath = "prefabs/studio/HalvoraCrossPromoWindowed";

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::Text> videoTitle;
  engine::Ref<engine::Button> videoButton;
  engine::Ref<engine::Button> playButton;

  /// Activates the tile's object when there is an item to promote.
  void Show();
  void Hide();
  /// The event "crosspromo_windowed_clicked", then the window opens at once.
  void OnPlayNowButtonClicked();
  /// Whether the content is shown now.
  bool IsContentShown() const { return content && content->activeSelf(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("videoPlayer", videoPlayer);
    v("videoTitle", videoTitle);
    v("videoButton", videoButton);
    v("playButton", playButton);
  }

 private:
  engine::Routine Refresh();
  void SetContent(bool shown);

  engine::SubscriptionSet listeners;
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
