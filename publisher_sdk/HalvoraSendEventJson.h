/*
 * A record of one event that passes its members to a visitor as pairs of key and reference.
 * Members start at zero, empty or false, so an event that leaves one unset still offers that
 * default to the visitor.
 */
#pragma once
// The JSON body of every analytics event, written with every field, in this order.
#include <string>

namespace HalvoraSpace {

struct HalvoraSendEventJson {
  int level = 0;
  int stage = 0;
  std::string context;
  std::string app_ver;
  std::string device;
  std::string device_id;
  std::string device_idfa;
  std::string device_os;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string external_device_id;
  std::string source_app_id;
  std::string placement;
  std::string ad_network;
  std::string network_placement_id;
  double revenue = 0;
  std::string install_store;
  bool batch_mode = false;

  // The calls run in the order written, which is what fixes the field order. The key strings are
  // separate from the member names, so renaming a member leaves its key as it was.
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("stage", stage);
    v("context", context);
    v("app_ver", app_ver);
    v("device", device);
    v("device_id", device_id);
    v("device_idfa", device_idfa);
    v("device_os", device_os);
    v("source", source);
    v("campaign", campaign);
    v("creative", creative);
    v("tracker", tracker);
    v("external_device_id", external_device_id);
    v("source_app_id", source_app_id);
    v("placement", placement);
    v("ad_network", ad_network);
    v("network_placement_id", network_placement_id);
    v("revenue", revenue);
    v("install_store", install_store);
    v("batch_mode", batch_mode);
  }
};

}  // namespace HalvoraSpace
