#pragma once
// The attribution service behind the SDK on this desktop build: scripted delays for the device
// id and the install attribution, and a record of everything the game reported.
//
// Default behaviour (after a world reset or Reset): the device id is known 1 s of real time
// after Start and the attribution (an organic install) 3 s after it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/attribution/Attribution.h"

namespace engine::attribution {

/// What the attribution service answers.
struct FakeAttributionSettings {
  std::string adid = "desktop-adid-0001";
  /// Real seconds from Start until GetAdid answers; none: never.
  std::optional<float> adidDelay = 1.0f;
  AttributionInfo attribution{"desktop-adid-0001", "Organic", "", "", "", "", "Organic", "organic0",
                              "", std::nullopt, "", ""};
  /// Real seconds from Start until GetAttribution answers; none: never.
  std::optional<float> attributionDelay = 3.0f;
};

class FakeAttribution {
 public:
  static inline FakeAttributionSettings settings;

  /// Back to the default behaviour, not started, nothing recorded.
  static void Reset();

  // What the game did.
  static const std::optional<AttributionConfig>& Config();
  /// Real time of the start.
  static double StartTime();
  static const std::vector<std::pair<std::string, std::string>>& CallbackParameters();
  static const std::vector<AttributionEvent>& Events();
  static const std::vector<AdRevenue>& AdRevenues();
  /// Real times of the GetAdid and GetAttribution calls.
  static const std::vector<double>& AdidQueries();
  static const std::vector<double>& AttributionQueries();
};

}  // namespace engine::attribution
