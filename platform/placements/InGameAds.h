#pragma once
// The in-game placement advertising SDK on this desktop build: objects of the 3D scene (boards,
// screens) on which ads are drawn. Creating the SDK's loader starts it; a placement draws an ad
// each time it is enabled while the SDK runs. Everything is recorded for tests.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace placements {

class InGameAdSdk {
 public:
  static bool IsStarted() { return started; }
  /// How many loaders have been created.
  static int StartCount() { return startCount; }
  /// Ads drawn on placements since the start.
  static int ImpressionCount() { return impressions; }

  static void Start();
  static void RecordImpression() { ++impressions; }
  static void Reset();

 private:
  static inline bool started = false;
  static inline int startCount = 0;
  static inline int impressions = 0;
};

/// The SDK's loader: a scene object whose creation starts the SDK.
class InGameAdLoader : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "placements.InGameAdLoader";
  void Awake() override { InGameAdSdk::Start(); }

  template <class V>
  void Fields(V&) {}
};

/// A surface that shows an in-game ad while it is enabled and the SDK runs.
class AdPlacement : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "placements.AdPlacement";
  std::string placementId;

  /// Ads drawn on this placement.
  int shownCount = 0;
  bool IsShowing() const { return showing; }

  void Update() override;
  void OnDisable() override { showing = false; }

  template <class V>
  void Fields(V& v) {
    v("placementId", placementId);
  }

 private:
  bool showing = false;
};

}  // namespace placements
