/*
 * Takes the menu tile from hidden to filled. Enabling the object subscribes the listeners and
 * starts a routine that reads the manager's shared record and current item, checks the gates and
 * the video file, and sets the title and the player before it reveals the content. Disabling drops
 * the subscriptions, so the next enable does not double them. A tap is reported and then passed on
 * as an event that asks for the promotion window.
 */
#include "studio/crosspromo/HalvoraCrossPromoWindowed.h"

#include <filesystem>

#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/HalvoraCrossPromoFileManager.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"
#include "studio/windows/WindowTexts.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

using Manager = HalvoraCrossPromoManager;

void HalvoraCrossPromoWindowed::SetContent(bool shown) {
  if (content) content->SetActive(shown);
}

void HalvoraCrossPromoWindowed::Awake() { SetContent(false); }

void HalvoraCrossPromoWindowed::OnEnable() {
  if (videoButton) listeners += videoButton->onClick.Subscribe([this] { OnPlayNowButtonClicked(); });
  if (playButton) listeners += playButton->onClick.Subscribe([this] { OnPlayNowButtonClicked(); });
  listeners += HalvoraCrossPromoEvents::OnCrossPromoNotAvailable.Subscribe([this] { SetContent(false); });
  engine::StartRoutine(Refresh(), this);
}

void HalvoraCrossPromoWindowed::OnDisable() { listeners.Reset(); }

engine::Routine HalvoraCrossPromoWindowed::Refresh() {
  if (!Manager::Initialized) co_await engine::WaitUntil([] { return Manager::Initialized; });
  const auto& record = Manager::CrossPromoData;
  // The level gate lets the exact value through: with showWindowedAfterLevel at 5, level 4 stops
  // here and level 5 goes on.
  if (!record || !record->windowedEnabled ||
      HalvoraSpace::HalvoraManager::halvoraSavedSettings.level < record->showWindowedAfterLevel) {
    co_return;
  }
  if (!Manager::CurrentCrossPromoItem) {
    SetContent(false);
    co_return;
  }
  const CrossPromoItem& item = *Manager::CurrentCrossPromoItem;
  std::optional<std::string> video = HalvoraCrossPromoFileManager::CreativePath(item.creativeName, "_video.mp4");
  std::error_code ec;
  // The error_code overload gives false on a failed lookup instead of throwing, so an unreadable
  // path hides the content just as a missing video does.
  if (!video || !std::filesystem::is_regular_file(*video, ec)) {
    SetContent(false);
    co_return;
  }
  if (videoTitle) videoTitle->text = ShortTitle(item.title, " ");
  if (videoPlayer) videoPlayer->SetUrl("file://" + *video);
  SetContent(true);
}

void HalvoraCrossPromoWindowed::OnPlayNowButtonClicked() {
  // The item can be gone by the time of the tap, and its package name is needed for the event.
  if (!Manager::CurrentCrossPromoItem) return;
  HalvoraSpace::Halvora::SendEvent("crosspromo_windowed_clicked", Manager::CurrentCrossPromoItem->packageName);
  HalvoraCrossPromoEvents::ShowCrossPromoWindowImmediately();
}

void HalvoraCrossPromoWindowed::Show() {
  if (Manager::CurrentCrossPromoItem) gameObject()->SetActive(true);
}

void HalvoraCrossPromoWindowed::Hide() { gameObject()->SetActive(false); }

}  // namespace Wexlor::HalvoraExternals::CrossPromo
