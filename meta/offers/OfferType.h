#pragma once
// The purchase offer a pop-up sells: the no-ads pack, the no-rewarded-ads pack (DestroyAds) or
// the legendary pack. The numbers are remote data.

enum class OfferType : int { None = 0, NoAds = 1, DestroyAds = 2, LegendaryPack = 3 };
