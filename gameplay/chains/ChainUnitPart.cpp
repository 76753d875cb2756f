/*
 * Sets a part up from its optional references, with the part's own transform standing in for a
 * missing centre point or rotator; the on and off methods skip references that are not set.
 */
#include "gameplay/chains/ChainUnitPart.h"

#include "gameplay/environment/ArtSettingsService.h"

engine::Transform* ChainUnitPart::CenterPoint() const {
  if (auto* point = centerPoint.Get()) return point;
  return transform();
}

engine::Transform* ChainUnitPart::Rotator() const {
  if (initializedRotator) return initializedRotator;
  if (auto* r = rotator.Get()) return r;
  return transform();
}

void ChainUnitPart::Initialize() {
  if (auto* d = damageable.Get())
    damageableHit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, IDamageData& data) {
      OnHit.Invoke(*this, data);
    });
  // On the first run the cache is null, so Rotator() resolves the reference; the chain's effects
  // are then given the same pointer when the part is added and when it is removed.
  initializedRotator = Rotator();
  // Without bounds the part has length 0 and adds nothing to its unit's length.
  lenght = bounds.Get() ? bounds->localScale.z : 0.0f;
  EnableEffects();
  SetupSettings();
}

void ChainUnitPart::SetMesh(engine::Mesh* mesh) {
  if (auto* changer = meshChanger.Get()) changer->SetMesh(mesh);
}

void ChainUnitPart::EnableEffects() {
  for (auto& effect : baseEffects)
    if (auto* e = effect.Get()) e->Enable();
}

void ChainUnitPart::DisableEffects() {
  for (auto& effect : baseEffects)
    if (auto* e = effect.Get()) e->Disable();
}

void ChainUnitPart::EnableTrigger() {
  if (auto* t = trigger.Get()) t->SetEnabled(true);
}

void ChainUnitPart::DisableTrigger() {
  if (auto* t = trigger.Get()) t->SetEnabled(false);
}

void ChainUnitPart::SetupSettings() {
  const auto setting = Core::EnvironmentSettings::ArtSettingsService::CurrentSetting();
  for (auto& changer : settingsMaterialChangers)
    if (auto* c = changer.Get()) c->SetSetting(setting);
}
