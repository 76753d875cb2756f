/*
 * Passes enableFreeOption to the shop's ad lootbox offer and reports completion within the same
 * StartTask call, so the chain never waits here.
 */
#include "screens/tutorial/tasks/catalogue/ShopSetFreeLootboxTask.h"

#include "screens/shop/ShopUIProvider.h"
#include "platform/engine/Debug.h"

namespace Core::TaskSystem::Tasks {

void ShopSetFreeLootboxTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void ShopSetFreeLootboxTask::Act(bool replay) {
  ::Core::Shop::ShopScreen* screen = ::Core::Shop::ShopUIProvider::shopScreen.Get();
  ::Core::Shop::ShopLootboxAdsOffer* offer = screen == nullptr ? nullptr : screen->LootboxAdsOffer();
  // A missing screen and a missing offer both end up here. StartTask still raises OnComplete after
  // the early return, so the chain moves on.
  if (offer == nullptr) {
    engine::Debug::LogError(std::string("Something wrong: ShopSetFreeLootboxTask") + (replay ? " (replay)" : "") +
                            ": the shop screen or its ad lootbox offer does not exist; nothing is set free.");
    return;
  }
  offer->SetFree(enableFreeOption);
}

void ShopSetFreeLootboxTask::CompleteTask() {}

void ShopSetFreeLootboxTask::CompleteTaskImmediately() {
  // A replay repeats the action without raising OnComplete.
  if (useCompleteImmediately) Act(true);
}

void ShopSetFreeLootboxTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
