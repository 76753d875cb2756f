#pragma once
// One in-level upgrade: its key, texts and icon, and the stat modifiers a pick of it adds to the
// player's stats.
#include <string>
#include <string_view>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ui/Sprite.h"

class UpgradeData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "UpgradeData";

  /// The upgrade's unique key in the catalogue.
  std::string id;
  std::string title;
  /// What the offer cards show.
  std::string info;
  engine::Sprite icon;
  std::vector<Core::Stats::Modifiers::StatModifier> modifiers;

  /// True when one of this upgrade's modifiers has the stat type of one of `otherModifiers`.
  bool HasModifiers(const std::vector<Core::Stats::Modifiers::StatModifier>& otherModifiers) const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("title", title);
    v("info", info);
    v("icon", icon);
    v("modifiers", modifiers);
  }
};
