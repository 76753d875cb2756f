/*
 * Finds settings by a linear scan; with duplicate ids the first entry wins.
 */
#include "screens/tutorial/unmask/InventoryHelperAutoOptionsSpotlight.h"

const Core::UnmaskSettings* InventoryHelperAutoOptionsSpotlight::Find(const std::string& id) const {
  // The returned pointer refers into this vector, so it must not be kept across changes to the
  // list.
  for (const HelperSettings& h : helpersSettings)
    if (h.id == id) return &h.settings;
  return nullptr;
}
