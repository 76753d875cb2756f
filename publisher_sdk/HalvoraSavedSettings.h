/*
 * Holds the settings as plain members and names each one once to a visitor, so the same list
 * serves whatever visitor type V it is instantiated with.
 */
#pragma once
// The SDK's own saved settings, kept as JSON in the persistent data folder.
#include <string>

namespace HalvoraSpace {

struct HalvoraSavedSettings {
  std::string deviceId;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string externalDeviceId;
  std::string sourceAppId;
  float offlineTime = 0;
  int level = 0;
  int stage = 0;
  bool trackingPopupShown = false;
  bool registeredSKAD = false;
  bool noads = false;

  // The visitor gets each member by reference and may overwrite it. A member missing from this
  // list is never seen by a visitor.
  template <class V>
  void Fields(V& v) {
    v("deviceId", deviceId);
    v("source", source);
    v("campaign", campaign);
    v("creative", creative);
    v("tracker", tracker);
    v("externalDeviceId", externalDeviceId);
    v("sourceAppId", sourceAppId);
    v("offlineTime", offlineTime);
    v("level", level);
    v("stage", stage);
    v("trackingPopupShown", trackingPopupShown);
    v("registeredSKAD", registeredSKAD);
    v("noads", noads);
  }
};

}  // namespace HalvoraSpace
