#pragma once
// What a vision announces: the object that arrived or left, and every object it lists after
// the change.
#include <functional>
#include <vector>

#include "combat/interactions/IDetectable.h"
#include "platform/engine/Event.h"

namespace Core::Characters::Interactions::Detectable {

using DetectHandler = std::function<void(IDetectable& detectedObject, const std::vector<IDetectable*>& allDetectedObjects)>;
using DetectEvent = engine::Event<IDetectable&, const std::vector<IDetectable*>&>;

}  // namespace Core::Characters::Interactions::Detectable
