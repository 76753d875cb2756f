#pragma once
// Hit points as others see them: value events, the value and its maximum, and the operations
// that change them. Health is the implementation.
#include "platform/engine/Event.h"

namespace Core::Characters::Interactions::Damageable {

class IHealthProvider {
 public:
  using ValueEvent = engine::Event<IHealthProvider&, float>;

  virtual ~IHealthProvider() = default;
  /// (provider, new value) after every change.
  virtual ValueEvent& OnValueChanged() = 0;
  /// (provider, amount asked) after every Add.
  virtual ValueEvent& OnValueAdded() = 0;
  /// (provider, amount asked) after every Remove that acts.
  virtual ValueEvent& OnValueRemoved() = 0;
  virtual float MaxValue() const = 0;
  virtual float Value() const = 0;
  virtual void Add(float value) = 0;
  virtual void Remove(float value) = 0;
  virtual void SetValue(float value) = 0;
  virtual void SetMaxValue(float value) = 0;
};

}  // namespace Core::Characters::Interactions::Damageable
