/*
 * Builds the JSON context texts of the ad events by joining strings, so the blanks and key order
 * stay exactly as written. Loaded, Impression and Banner stop right after the network name, with
 * its quote still open, and Tail closes that quote and ends the object. Error is complete in
 * itself, while Waterfall and NetworksInfo return arrays. Nothing here keeps state.
 */
#include "publisher_sdk/HalvoraAdContexts.h"

#include "platform/engine/Json.h"
#include "platform/engine/NumberFormat.h"

namespace HalvoraSpace {

using engine::mediation::AdInfo;

// The writer produces a quoted JSON string and the first and last characters are cut off. An empty
// text gives two quotes, so the length asked for is 0 and the result is empty.
std::string HalvoraAdContexts::Escaped(const std::string& text) {
  engine::JsonWriter w;
  w.String(text);
  const std::string& quoted = w.Text();
  return quoted.substr(1, quoted.size() - 2);
}

// A revenue of 0.0025 gives 250. Rounding to 15 digits keeps binary rounding noise out of the
// text.
std::string HalvoraAdContexts::RevenueCpm(double revenue) { return engine::ToStringG(revenue * 100 * 1000, 15); }

// Starts with the quote that ends the caller's network value, so a caller must not close it
// itself.
std::string HalvoraAdContexts::Tail(const AdInfo& ad) {
  return "\", \"ad_unit_identifier\": \" " + Escaped(ad.adUnitIdentifier) + "\" , \"network_placement\":\"" +
         Escaped(ad.networkPlacement) + "\", \"creative_identifier\":\"" + Escaped(ad.creativeIdentifier) +
         "\", \"placement\": \"" + Escaped(ad.placement) + "\", " + "\"revenue_cpm\": \"" + RevenueCpm(ad.revenue) +
         "\"" + "}";
}

std::string HalvoraAdContexts::Loaded(const AdInfo& ad) {
  return "{\"waterfall_info_name\": \" " + Escaped(ad.waterfallInfo.name) + "\", " + "\"waterfall_info_latency\": \"" +
         std::to_string(ad.waterfallInfo.latencyMillis) + "\", " + "\"network\": \"" + Escaped(ad.networkName) +
         Tail(ad);
}

std::string HalvoraAdContexts::Impression(const std::string& shownPlacement, const AdInfo& ad) {
  return "{\"placement\": \" " + Escaped(shownPlacement) + "\", \"network\": \"" + Escaped(ad.networkName) + Tail(ad);
}

std::string HalvoraAdContexts::Banner(const AdInfo& ad) {
  return "{" + std::string("\"network\": \"") + Escaped(ad.networkName) + Tail(ad);
}

std::string HalvoraAdContexts::Error(const engine::mediation::ErrorInfo& error) {
  return "{\"error_info\": \"" + Escaped(error.message) + "\", \"waterfall_info_name\": \" " +
         Escaped(error.waterfallInfo.name) + "\", \"waterfall_info_latency\": \"" +
         std::to_string(error.waterfallInfo.latencyMillis) + "\" }";
}

std::string HalvoraAdContexts::Waterfall(const engine::mediation::WaterfallInfo& waterfall) {
  std::string out = "[";
  bool first = true;
  for (const engine::mediation::NetworkResponse& r : waterfall.networkResponses) {
    if (!first) out += ",";
    first = false;
    // An answer without an error still gets both error keys, with empty values, so the entries
    // share one shape.
    const std::string code = r.error ? std::string(engine::mediation::ErrorCodeName(r.error->code)) : "";
    const std::string message = r.error ? r.error->message : "";
    out += "{\"network_name\":\"" + Escaped(r.networkName) + "\",\"ad_load_state\":\"" +
           std::string(engine::mediation::AdLoadStateName(r.loadState)) + "\", \"latency\":\"" +
           std::to_string(r.latencyMillis) + "\", \"error_code\":\"" + Escaped(code) + "\", \"error_message\":\"" +
           Escaped(message) + "\"}";
  }
  return out + "]";
}

std::string HalvoraAdContexts::NetworksInfo(const std::vector<engine::mediation::MediatedNetworkInfo>& networks) {
  std::string out = "[";
  bool first = true;
  for (const engine::mediation::MediatedNetworkInfo& n : networks) {
    if (!first) out += ",";
    first = false;
    out += "{\"network\": \"" + Escaped(n.name) + "\", \"AdapterVersion\": \"" + Escaped(n.adapterVersion) +
           "\", \"SdkVersion\": \"" + Escaped(n.sdkVersion) + "\"}";
  }
  return out + "]";
}

}  // namespace HalvoraSpace
