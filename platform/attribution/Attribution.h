#pragma once
// The attribution SDK as the game uses it: configure and start it once, ask for its device id
// and for the install attribution (none until the attribution service has answered), report
// events (with partner parameters and revenue) and ad revenue.
//
// On this desktop build the attribution service is FakeAttribution (FakeAttribution.h): the
// device id and the attribution become available after scripted delays, and every report is
// recorded.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::attribution {

enum class Environment : int { Sandbox = 0, Production = 1 };

struct AttributionConfig {
  std::string appToken;
  Environment environment = Environment::Sandbox;
  /// Ask the service for the install's cost data.
  bool needsCost = false;
  std::string externalDeviceId;
  /// Reports may be sent while the app is in the background.
  bool sendInBackground = false;
};

/// Where the install came from.
struct AttributionInfo {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;
  /// The install referrer of the social network, a JSON text ("" when there is none).
  std::string fbInstallReferrer;
};

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> partnerParameters;
  std::optional<double> revenue;
  std::string currency;
  std::string transactionId;
};

struct AdRevenue {
  /// Which ad SDK reported the impression (AdRevenueSourceMediation for ours).
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string placement;
};

class Attribution {
 public:
  static constexpr const char* AdRevenueSourceMediation = "mediation_sdk";

  /// A parameter sent with every later report.
  static void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
  /// Starts the SDK with `config`; a second start is ignored with a warning. A config without
  /// an app token logs an error and does not start it.
  static void Start(const AttributionConfig& config);
  static bool IsStarted();
  /// The SDK's device id; "" until the service has given one.
  static std::string GetAdid();
  /// The install attribution; none until the service has answered.
  static std::optional<AttributionInfo> GetAttribution();
  /// Reports an event; dropped (with a log line) before Start.
  static void TrackEvent(const AttributionEvent& event);
  /// Reports the revenue of an ad impression; dropped (with a log line) before Start.
  static void TrackAdRevenue(const AdRevenue& revenue);
};

}  // namespace engine::attribution
