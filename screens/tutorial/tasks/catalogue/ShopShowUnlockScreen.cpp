/*
 * Asks the shop UI to show its unlock screen and completes at once, without waiting for that
 * screen to close; a replay asks again but raises no OnComplete.
 */
#include "screens/tutorial/tasks/catalogue/ShopShowUnlockScreen.h"

#include "screens/shop/ShopUIProvider.h"

void ShopShowUnlockScreen::StartTask() {
  Act(false);
  OnComplete(this);
}

void ShopShowUnlockScreen::Act(bool replay) {
  (void)replay;
  ::Core::Shop::ShopUIProvider::ShowShopUnlock();
}

void ShopShowUnlockScreen::CompleteTask() {}

void ShopShowUnlockScreen::CompleteTaskImmediately() {
  if (useCompleteImmediately) Act(true);
}

void ShopShowUnlockScreen::ManualOnDestroy() {}
