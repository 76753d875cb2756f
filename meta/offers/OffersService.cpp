/*
 * Decides when to offer a purchase and which one. A level change runs through TryShowOffer, which
 * checks level and time, to ShowOffer, which records the decision and starts a delayed call; the
 * offer itself is picked only when that call fires. The settings are read through the static
 * Remote(), which HandleRemoteData points at this asset's record, so it has to run before the
 * settings are used.
 */
#include "meta/offers/OffersService.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/boot/ILevelsManager.h"
#include "core/extensions/RandomExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "meta/RecordChecks.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using Infrastructure::Services::PersistentData;
using Infrastructure::Services::Service;

// Returns a text naming the first of the four time values that is negative or not finite, or an
// empty string when all pass.
std::string RemoteProblem(const OffersService::RemoteData& r) {
  const std::pair<const char*, float> values[] = {
      {"delayToShowFirstOffer", r.delayToShowFirstOffer},
      {"delayToShowOffer", r.delayToShowOffer},
      {"timeToFirstOfferInSeconds", r.timeToFirstOfferInSeconds},
      {"timeBetweenOffersInSeconds", r.timeBetweenOffersInSeconds},
  };
  for (const auto& [field, value] : values)
    if (!std::isfinite(value) || value < 0) return fmt::format("{} is negative or not a number ({})", field, value);
  return {};
}

bool IsOffer(OfferType type) {
  return type == OfferType::NoAds || type == OfferType::DestroyAds || type == OfferType::LegendaryPack;
}

}  // namespace

const OffersService::RemoteData& OffersService::Remote() {
  // Serves readers until HandleRemoteData has set the pointer. Its offer list is empty, so
  // GetAvailableOffer then gives None.
  static const RemoteData defaults;
  return remote != nullptr ? *remote : defaults;
}

void OffersService::OnServiceCreated() {
  HandleRemoteData();
  lastOfferTime = 0;
  isFirstOffer = true;
  if (!Remote().isEnabled) return;
  levelChanged = Core::Level::ILevelsManager::OnLevelChanged.Subscribe([this](int level) { TryShowOffer(level); });
  if (Remote().showAfterStart) TryShowOffer(Service::Get<PersistentData>().general->gameLevelIndex.value());
}

void OffersService::OnServiceDestroyed() {
  levelChanged.Reset();
  pendingShow.Kill();
}

void OffersService::HandleRemoteData(RemoteDataBase*) {
  // The authored values are saved on the first call and restored on every call, so a value from an
  // earlier overlay cannot linger in the record.
  if (!authored) authored = remoteData;
  remoteData = *authored;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.OffersData;
  if (isOverwriteDataFromRemote && !engine::Json::IsBlank(text)) {
    OverwriteFromRemote(true, text, remoteData, "OffersData");
    if (std::string problem = RemoteProblem(remoteData); !problem.empty()) {
      Meta::RefuseRemote("OffersData", problem);
      // One bad time value discards the whole overlay, including fields that were fine.
      remoteData = *authored;
    }
  }
  auto& offers = remoteData.availableOffers;
  const size_t before = offers.size();
  std::erase_if(offers, [](OfferType t) { return !IsOffer(t); });
  if (offers.size() != before)
    engine::Debug::LogError(std::string(RemoteConfigLogTag) + "OffersData: availableOffers names offers that do not exist; they are left out.");
  remote = &remoteData;
}

void OffersService::TryShowOffer(int level) {
  if (IsAvailableLevel(level) && IsAvailableTime()) ShowOffer();
}

bool OffersService::IsAvailableLevel(int level) const { return level >= Remote().startFromLevel; }

bool OffersService::IsAvailableTime() const {
  const RemoteData& r = Remote();
  const float wait = isFirstOffer ? r.timeToFirstOfferInSeconds : r.timeBetweenOffersInSeconds;
  // With the default numbers the first offer needs a time above 60; if it is decided at 61, the
  // next needs a time above 301.
  return engine::Time::time() > lastOfferTime + wait;
}

void OffersService::ShowOffer() {
  // The delay has to be read before isFirstOffer is cleared below, or the first offer would use
  // the later delay.
  const float delay = isFirstOffer ? Remote().delayToShowFirstOffer : Remote().delayToShowOffer;
  lastOfferTime = engine::Time::time();
  isFirstOffer = false;
  pendingShow.Kill();
  pendingShow = tween::DelayedCall(delay, [this] {
    // Picking after the delay lets a purchase made in the meantime still remove its offer.
    const OfferType offer = GetAvailableOffer();
    if (offer != OfferType::None) ShowOfferRequest(offer);
  });
}

OfferType OffersService::GetAvailableOffer() const {
  std::vector<OfferType> offers = Remote().availableOffers;
  const bool rewardedOff = Service::Has<PersistentData>() && Service::Get<PersistentData>().general->autoRvEnabled.value();
  const bool adsOff = HalvoraSpace::HalvoraManager::noAds;
  std::erase_if(offers, [&](OfferType t) {
    return (t == OfferType::DestroyAds && rewardedOff) || (t == OfferType::NoAds && adsOff);
  });
  if (offers.empty()) return OfferType::None;
  return Extensions::GetRandom(offers);
}
