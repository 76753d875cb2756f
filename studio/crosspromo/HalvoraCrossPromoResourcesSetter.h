#pragma once
// Loads the current item's creatives when they are asked for (HalvoraCrossPromoEvents::
// OnCrossPromoRequested), in order: the icon picture, the logo picture, then the video, which is
// set on the window's video player as "file://" and its full path before the item is announced
// ready. An item without an icon or logo address hides that image. A refused creative name or a
// failed download stops the loading and announces the failure; the item stays not ready. A new
// request ends the loading of the previous one.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/video/VideoPlayer.h"
#include "studio/crosspromo/CrossPromoItem.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoResourcesSetter : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoResourcesSetter";

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> logo;
  engine::Ref<engine::VideoPlayer> videoPlayer;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("icon", icon);
    v("logo", logo);
    v("videoPlayer", videoPlayer);
  }

 private:
  void OnRequested();
  engine::Routine Load(CrossPromoItem item);
  /// Loads one picture into `image`; false when it could not be had.
  engine::Routine LoadPicture(engine::Image* image, std::string url, std::string fileName, bool* ok);

  engine::Subscription requested;
  engine::RoutineHandle loading;
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
