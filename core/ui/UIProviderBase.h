#pragma once
// The base of the screen providers. A provider is a data asset with a static instance that
// knows its screen's template and its order in the UI container:
//  - its manual awake (it is listed in a scene's initialization queue) publishes it as the
//    static Instance of its class;
//  - static Show... and Hide... forward to Internal... operations of Instance;
//  - showing creates the screen from its template when it does not exist yet, runs the screen's
//    own set-up, registers it with UIContainer::RegisterUI under the provider's order
//    (`generalOrder`) and plays its show animation;
//  - hiding plays the hide animation and, when it ends, unregisters and destroys the screen.
#include "platform/engine/DataAsset.h"

namespace Core::UI::Providers {

class UIProviderBase : public engine::DataAsset {
 public:
  ~UIProviderBase() override = 0;
};

inline UIProviderBase::~UIProviderBase() = default;

}  // namespace Core::UI::Providers
