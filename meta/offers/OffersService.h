#pragma once
// Timed offers: on a level change, from `startFromLevel` on, not before `timeToFirstOfferInSeconds`
// of game time since start and afterwards not more often than every `timeBetweenOffersInSeconds`
// since the last decision, the service decides to offer a purchase and, `delayToShowFirstOffer`
// (then `delayToShowOffer`) seconds of game time later, asks for the pop-up of an offer picked
// uniformly from `availableOffers` (ShowOfferRequest; the offers provider shows it). DestroyAds
// drops out once rewarded ads are off ("no_rv_enabled"), NoAds once ads are off; when nothing is
// left no pop-up is asked for, but the decision still counts for the timing. Nothing is saved:
// the timing starts afresh at every launch.
//
// Overlaid from the remote text "OffersData". A remote record with a negative or non-number
// delay or interval is refused with a "[REMOTECONFIG]" line and the authored record is kept;
// offer numbers that name no offer are left out with the same tag.
#include <optional>
#include <string_view>
#include <vector>

#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "meta/offers/OfferType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

class OffersService : public engine::DataAsset, public Infrastructure::Services::IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "OffersService";

  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isEnabled = true;
    bool showAfterStart = false;
    int startFromLevel = 8;
    float delayToShowFirstOffer = 2;
    float delayToShowOffer = 1;
    float timeToFirstOfferInSeconds = 60;
    float timeBetweenOffersInSeconds = 240;
    std::vector<OfferType> availableOffers;

    template <class V>
    void Fields(V& v) {
      v("isEnabled", isEnabled);
      v("showAfterStart", showAfterStart);
      v("startFromLevel", startFromLevel);
      v("delayToShowFirstOffer", delayToShowFirstOffer);
      v("delayToShowOffer", delayToShowOffer);
      v("timeToFirstOfferInSeconds", timeToFirstOfferInSeconds);
      v("timeBetweenOffersInSeconds", timeBetweenOffersInSeconds);
      v("availableOffers", availableOffers);
    }
  };

  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;
  /// Game time of the last decision (0 at start).
  float lastOfferTime = 0;
  bool isFirstOffer = true;

  static const RemoteData& Remote();
  /// Show the pop-up of this offer (never None).
  static inline engine::Event<OfferType> ShowOfferRequest;

  OffersService() = default;
  ~OffersService() override { pendingShow.Kill(); }

  /// Remote overlay; when enabled, listens to the level changes and, with showAfterStart, tries
  /// an offer for the saved level at once.
  void OnServiceCreated() override;
  /// Stops listening and drops a pop-up still waiting for its delay.
  void OnServiceDestroyed() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  void TryShowOffer(int level);
  bool IsAvailableLevel(int level) const;
  bool IsAvailableTime() const;
  /// Records the decision now and asks for the pop-up after the delay.
  void ShowOffer();
  /// A uniform pick among the offers that are still for sale; None when none is.
  OfferType GetAvailableOffer() const;

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  engine::Subscription levelChanged;
  tween::Tween pendingShow;
  std::optional<RemoteData> authored;

  static inline const RemoteData* remote = nullptr;
};
