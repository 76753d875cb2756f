/*
 * Plays the attribution service with one state shared by the whole process. Start stores the
 * config and the time, and the two getters compare that time with the scripted delays whenever
 * they are asked, so nothing is scheduled. Events and ad revenue are appended to lists once the
 * SDK is started. The recorded lists are handed out by reference, so they grow with later reports
 * and are emptied by Reset.
 */
#include "platform/attribution/FakeAttribution.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine::attribution {

namespace {

struct State {
  // A config being present is what counts as started.
  std::optional<AttributionConfig> config;
  double startTime = 0;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  std::vector<AttributionEvent> events;
  std::vector<AdRevenue> adRevenues;
  std::vector<double> adidQueries, attributionQueries;
};

State& S() {
  static State state;
  return state;
}

/// True once `delay` real seconds have passed since the start.
bool Elapsed(const std::optional<float>& delay) {
  const State& s = S();
  // The 1e-6 forgives rounding: with a start at 10 and a delay of 1, a clock of 10.9999995 already
  // counts. Without a start or a delay the answer is false.
  return s.config && delay && Time::unscaledTimeAsDouble() - s.startTime + 1e-6 >= static_cast<double>(*delay);
}

}  // namespace

void Attribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  // Accepted before Start too, unlike events and ad revenue.
  S().callbackParameters.emplace_back(key, value);
}

void Attribution::Start(const AttributionConfig& config) {
  State& s = S();
  if (s.config) {
    Debug::LogWarning("[Attribution] The SDK is started already.");
    return;
  }
  if (config.appToken.empty()) {
    Debug::LogError("[Attribution] No app token: the SDK is not started.");
    return;
  }
  s.config = config;
  s.startTime = Time::unscaledTimeAsDouble();
}

bool Attribution::IsStarted() { return S().config.has_value(); }

std::string Attribution::GetAdid() {
  // Recorded before the answer is worked out, so queries that get "" are listed as well.
  S().adidQueries.push_back(Time::unscaledTimeAsDouble());
  return Elapsed(FakeAttribution::settings.adidDelay) ? FakeAttribution::settings.adid : std::string();
}

std::optional<AttributionInfo> Attribution::GetAttribution() {
  S().attributionQueries.push_back(Time::unscaledTimeAsDouble());
  if (!Elapsed(FakeAttribution::settings.attributionDelay)) return std::nullopt;
  return FakeAttribution::settings.attribution;
}

void Attribution::TrackEvent(const AttributionEvent& event) {
  if (!IsStarted()) {
    Debug::Log("[Attribution] Event " + event.token + " dropped: the SDK is not started.");
    return;
  }
  S().events.push_back(event);
}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
  if (!IsStarted()) {
    Debug::Log("[Attribution] Ad revenue dropped: the SDK is not started.");
    return;
  }
  S().adRevenues.push_back(revenue);
}

void FakeAttribution::Reset() {
  // Dropping the config lets Start work again.
  S() = State{};
  settings = FakeAttributionSettings{};
}

const std::optional<AttributionConfig>& FakeAttribution::Config() { return S().config; }
double FakeAttribution::StartTime() { return S().startTime; }
const std::vector<std::pair<std::string, std::string>>& FakeAttribution::CallbackParameters() {
  return S().callbackParameters;
}
const std::vector<AttributionEvent>& FakeAttribution::Events() { return S().events; }
const std::vector<AdRevenue>& FakeAttribution::AdRevenues() { return S().adRevenues; }
const std::vector<double>& FakeAttribution::AdidQueries() { return S().adidQueries; }
const std::vector<double>& FakeAttribution::AttributionQueries() { return S().attributionQueries; }

}  // namespace engine::attribution
