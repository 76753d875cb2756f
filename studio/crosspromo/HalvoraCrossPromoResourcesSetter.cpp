/*
 * Turns a request for the current item into files on disk and a prepared window. Each request
 * replaces the running Load routine, which fetches icon, logo and video one after another and ends
 * by raising either the ready or the failed event. The manager's waiting and retrying depend on
 * that answer.
 */
#include "studio/crosspromo/HalvoraCrossPromoResourcesSetter.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/HalvoraCrossPromoFileManager.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

using FileManager = HalvoraCrossPromoFileManager;

void HalvoraCrossPromoResourcesSetter::Awake() {
  requested = HalvoraCrossPromoEvents::OnCrossPromoRequested.Subscribe([this] { OnRequested(); });
}

void HalvoraCrossPromoResourcesSetter::OnDestroy() {
  requested.Reset();
  engine::StopRoutine(loading);
}

void HalvoraCrossPromoResourcesSetter::OnRequested() {
  if (!HalvoraCrossPromoManager::CurrentCrossPromoItem) return;
  // Stopping the older load keeps it from announcing the previous item's result as the new item's.
  engine::StopRoutine(loading);
  loading = engine::StartRoutine(Load(*HalvoraCrossPromoManager::CurrentCrossPromoItem), this);
}

// The strings are taken by value because they must outlive the suspensions; ok points into the
// caller's routine, which is waiting on this one.
engine::Routine HalvoraCrossPromoResourcesSetter::LoadPicture(engine::Image* image, std::string url,
                                                              std::string fileName, bool* ok) {
  *ok = false;
  // The image may be destroyed during the download, so it is held by a reference that is tested
  // again before use.
  engine::Ref<engine::Image> target(image);
  if (url.empty()) {
    if (target) target->gameObject()->SetActive(false);
    co_await engine::NextFrame();
    *ok = true;
    co_return;
  }
  if (target) target->gameObject()->SetActive(true);
  bool loaded = false;
  FileManager::Done onLoaded = [&loaded] { loaded = true; };  // named, not inside the co_await
  co_await FileManager::LoadFile(url, fileName, onLoaded);
  if (!loaded) co_return;
  *ok = true;
  std::optional<std::string> path = FileManager::PathInDataFolder(fileName);
  if (!path) co_return;
  // A picture that cannot be read leaves the image without a sprite (logged); the item still
  // shows.
  if (std::optional<engine::Sprite> sprite = FileManager::LoadSprite(*path); sprite && target) target->sprite = *sprite;
}

// Takes its own copy of the item, as the current one may be replaced or reset while files load.
engine::Routine HalvoraCrossPromoResourcesSetter::Load(CrossPromoItem item) {
  // Checked before any download, because the creative name is the stem of all three file names.
  if (!FileManager::CreativePath(item.creativeName, "_video.mp4")) {
    HalvoraCrossPromoEvents::CrossPromoFailedToLoad();
    co_return;
  }
  bool ok = false;
  co_await LoadPicture(icon.Get(), item.iconUrl, item.creativeName + "_icon.png", &ok);
  if (!ok) {
    HalvoraCrossPromoEvents::CrossPromoFailedToLoad();
    co_return;
  }
  co_await LoadPicture(logo.Get(), item.logoUrl, item.creativeName + "_logo.png", &ok);
  if (!ok) {
    HalvoraCrossPromoEvents::CrossPromoFailedToLoad();
    co_return;
  }
  const std::string videoFile = item.creativeName + "_video.mp4";
  bool loaded = false;
  FileManager::Done onLoaded = [&loaded] { loaded = true; };  // named, not inside the co_await
  co_await FileManager::LoadFile(item.creativeUrl, videoFile, onLoaded);
  std::optional<std::string> path = FileManager::PathInDataFolder(videoFile);
  // Unlike an unreadable picture, a missing video fails the whole item.
  if (!loaded || !path) {
    HalvoraCrossPromoEvents::CrossPromoFailedToLoad();
    co_return;
  }
  if (engine::VideoPlayer* player = videoPlayer.Get()) player->SetUrl("file://" + *path);
  HalvoraCrossPromoEvents::CrossPromoReadyToShow();
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
