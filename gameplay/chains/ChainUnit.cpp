/*
 * Binds a unit to its parts and raises its events; Initialize adds to the length and the contact
 * subscriptions, so it must run once per unit.
 */
#include "gameplay/chains/ChainUnit.h"

#include "combat/stats/Stat.h"

void ChainUnit::Initialize(std::vector<ChainUnitPart*> parts) {
  unitParts = std::move(parts);
  for (ChainUnitPart* part : unitParts) {
    if (partsMesh) part->SetMesh(partsMesh);
    part->Initialize();
    if (auto* holder = meshHolder.Get(); holder && part->MeshProvider())
      holder->AddMeshes(part->MeshProvider()->GetAllMeshes());
    // The part's Initialize above has just set this length; read earlier it would still be 0.
    lenght += part->Lenght();
    partContacts += part->OnPlayerCollision.Subscribe([this](ChainUnitPart&) { OnPlayerCollision.Invoke(*this); });
  }
  Core::Stats::Stat* healthStat = nullptr;
  if (auto* stats = StatsProvider(); stats && stats->TryGetStat(Core::Stats::StatType::Health, healthStat))
    if (auto* h = health.Get()) h->Initialize(healthStat);
  Unit::Initialize();
}

void ChainUnit::SetType(ChainUnitType value) {
  type = value;
  OnTypeChanged.Invoke(*this, value);
}

ChainUnitPart* ChainUnit::GetCenterPart() const {
  if (unitParts.empty()) return nullptr;
  // Integer division takes the later of two middles: 3 parts give index 1, 4 parts give index 2.
  return unitParts[unitParts.size() / 2];
}

engine::Transform* ChainUnit::GetCenterPoint() {
  ChainUnitPart* part = GetCenterPart();
  return part ? part->CenterPoint() : transform();
}

void ChainUnit::OnDestroy() {
  partContacts.Reset();
  OnDestroyed.Invoke(*this);
}
