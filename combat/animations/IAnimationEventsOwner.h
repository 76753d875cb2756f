#pragma once
// An owner that hands out readers of its model's clip events by kind
// (TryGetAnimationEventsReader<ICombatAnimationEventsReader>).
#include "combat/animations/IAnimationEventsReader.h"
#include "core/states/StateParts.h"

namespace Core::Animations {

class IAnimationEventsOwner : public virtual Core::States::IContextProperty {
 public:
  template <class T>
  bool TryGetAnimationEventsReader(T*& reader) {
    reader = dynamic_cast<T*>(FindAnimationEventsReader([](IAnimationEventsReader* r) { return dynamic_cast<T*>(r) != nullptr; }));
    return reader != nullptr;
  }

 protected:
  /// The first reader of the owner's that `matches`, or null.
  virtual IAnimationEventsReader* FindAnimationEventsReader(bool (*matches)(IAnimationEventsReader*)) = 0;
};

}  // namespace Core::Animations
