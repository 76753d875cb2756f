#pragma once
// The catalogue of how each kind of hit is shown (icon and text colour), a service: its creation
// hook publishes the catalogue as the static table DataByType, which stays after the service is
// destroyed. The damage numbers need entries for None, Critical, Fire, Frost and Poison.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/interactions/DamageEffectType.h"
#include "core/services/IService.h"
#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ui/Sprite.h"

namespace Core::Characters::Combat::Damage {

class AllDamageEffectsData : public engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Combat.Damage.AllDamageEffectsData";
  using DamageEffectType = Core::Characters::Interactions::Damageable::DamageEffectType;

  struct DamageEffectData {
    DamageEffectType type = DamageEffectType::None;
    /// May be none.
    engine::Sprite icon;
    engine::Color textColor;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("icon", icon);
      v("textColor", textColor);
    }
  };

  std::vector<DamageEffectData> data;

  /// Empty until the service is created. Holds copies of the entries.
  static inline std::unordered_map<DamageEffectType, DamageEffectData> DataByType;

  /// Replaces DataByType with a table built from `data`. A type listed twice is logged as an
  /// error and its first entry is kept.
  void OnServiceCreated() override;
  /// Nothing: the table stays.
  void OnServiceDestroyed() override {}

  /// The entry of that type, or null.
  static const DamageEffectData* GetData(DamageEffectType type);
  static bool TryGetData(DamageEffectType type, const DamageEffectData*& data);

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

}  // namespace Core::Characters::Combat::Damage
