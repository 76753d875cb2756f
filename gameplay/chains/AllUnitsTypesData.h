#pragma once
// The catalogue of chain unit templates: per unit type the unit's template and its parts'
// template, the meshes unit looks are drawn from, and the chain controller's template. Published
// process-wide when the service is created; a type listed twice keeps its first entry (logged).
#include <map>
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitPart.h"
#include "gameplay/chains/ChainUnitType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Mesh.h"

class ChainUnitsController;

class AllUnitsTypesData : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "AllUnitsTypesData";

  struct ChainUnitData {
    ChainUnitType type = ChainUnitType::None;
    ChainUnit* prefab = nullptr;
    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("prefab", prefab);
    }
  };
  struct ChainUnitPartData {
    ChainUnitType type = ChainUnitType::None;
    ChainUnitPart* prefab = nullptr;
    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("prefab", prefab);
    }
  };

  std::vector<ChainUnitData> chainUnitsData;
  std::vector<ChainUnitPartData> chainUnitsPartData;
  std::vector<engine::Mesh*> chainUnitPartsMeshes;
  ChainUnitsController* chainUnitControllerPrefab = nullptr;

  static inline std::map<ChainUnitType, ChainUnitData> ChainUnitsDataByType;
  static inline std::map<ChainUnitType, ChainUnitPartData> ChainUnitsPartsDataByType;
  static inline std::vector<engine::Mesh*> ChainUnitPartsMeshes;
  static inline ChainUnitsController* ChainUnitControllerPrefab = nullptr;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}

  /// The type's template, or null (logged) when the catalogue has none.
  static ChainUnit* GetChainUnitPrefab(ChainUnitType type);
  static ChainUnitPart* GetChainUnitPartPrefab(ChainUnitType type);
  static ChainUnitsController* GetChainUnitControllerPrefab() { return ChainUnitControllerPrefab; }
  static const std::vector<engine::Mesh*>& GetUnitPartsMeshes() { return ChainUnitPartsMeshes; }
  static void ForgetPublished();

  template <class V>
  void Fields(V& v) {
    v("chainUnitsData", chainUnitsData);
    v("chainUnitsPartData", chainUnitsPartData);
    v("chainUnitPartsMeshes", chainUnitPartsMeshes);
    v("chainUnitControllerPrefab", chainUnitControllerPrefab);
  }
};
