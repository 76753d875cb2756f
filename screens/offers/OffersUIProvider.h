#pragma once
// The timed offers' provider: shows the pop-up of the offer the offers service picked (its
// ShowOfferRequest), one at a time, in the UI layer generalOrder (15). ShowOffer does nothing
// while a pop-up is open or for an offer without a template (None included: there is never an
// empty pop-up); HideOffer hides the open one and destroys it at the end of its hide.
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "meta/offers/OfferType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/offers/OfferScreen.h"

namespace Core::Offers {

class OffersUIProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Offers.OffersUIProvider";

  struct OfferData {
    OfferType type = OfferType::None;
    OfferScreen* offerScreen = nullptr;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("offerScreen", offerScreen);
    }
  };

  int generalOrder = 15;
  std::vector<OfferData> offersData;

  static OffersUIProvider* Instance() { return instance.Get(); }
  static inline engine::Ref<OfferScreen> offerScreen;

  void ManualAwake() override;
  static void ShowOffer(OfferType offerType);
  static void HideOffer();

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("offersData", offersData);
  }

 private:
  OfferScreen* TemplateOf(OfferType type) const;

  engine::Subscription requests;
  static inline engine::Ref<OffersUIProvider> instance;
  static inline bool hiding = false;
};

}  // namespace Core::Offers
