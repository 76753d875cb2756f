#pragma once
// Keeps the set of configured screens and combines their switches into one aggregate: each flag
// of the aggregate is the OR of that flag over the set.
#include <vector>

#include "core/ui/UIElements.h"

namespace Core::UI::Foundation {

class UIConfigurationHelper {
 public:
  /// In the order they were added; no duplicates.
  std::vector<IConfigurableUIElement*> elements;
  /// The aggregate, replaced by a new record on every recomputation.
  static inline UIConfig config;

  /// Adds the element and recomputes; an element already in the set is logged as an error and
  /// changes nothing.
  void Add(IConfigurableUIElement* element);
  /// Removes the element (when present) and recomputes.
  void Remove(IConfigurableUIElement* element);

 private:
  void Recompute();
};

}  // namespace Core::UI::Foundation
