#pragma once
// The answer a screen gets to a request it raised. The upgrade selection requests only ever
// answer Success.
enum class UICallback : int {
  None = 0,
  Success = 1,
  Failed = 2,
  NoInternet = 3,
  NoAdsAvailable = 4,
  NotEnoughResources = 5,
};
