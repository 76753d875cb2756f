// The inventory's character preview: the model wears the equipped look parts and holds the
// equipped weapon from the saved equipment on creation, follows equip, replace and unequip, puts
// back its own parts, and leaves alone items that change neither. The weapon holder's view of the
// inventory gives the equipped weapon's data and passes the events on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/animations/AnimationPlayer.h"
#include "combat/enemies/SkinHolder.h"
#include "combat/weapons/IWeaponInventory.h"
#include "combat/weapons/WeaponData.h"
#include "meta/inventory/preview/InventoryCharacterPreview.h"
#include "meta/inventory/preview/InventoryWeapon.h"
#include "meta/inventory/preview/InventoryWeaponPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using Core::Characters::Skins::SkinHolder;
using Core::Characters::Skins::SkinPartType;

/// Records the poses asked of it instead of driving an animator.
class RecordingPlayer : public Core::Animations::AnimationPlayer {
 public:
  static constexpr std::string_view TypeName = "tests.RecordingPlayer";
  using AnimationPlayer::Play;
  void Play(const Core::Animations::AnimationData& data) override { played.push_back(data.name); }
  std::vector<std::string> played;
};

class PreviewTest : public MetaFixture {
 protected:
  std::unique_ptr<engine::Mesh> ownHead = engine::DataAsset::Create<engine::Mesh>("OwnHead");
  std::unique_ptr<engine::Mesh> ownBoots = engine::DataAsset::Create<engine::Mesh>("OwnBoots");
  std::unique_ptr<engine::Mesh> helmetA = engine::DataAsset::Create<engine::Mesh>("HelmetA");
  std::unique_ptr<engine::Mesh> helmetB = engine::DataAsset::Create<engine::Mesh>("HelmetB");
  std::unique_ptr<engine::Material> steel = engine::DataAsset::Create<engine::Material>("Steel");
  std::unique_ptr<engine::Material> skin = engine::DataAsset::Create<engine::Material>("Skin");
  std::unique_ptr<Core::Weapons::WeaponData> gunWeapon = engine::DataAsset::Create<Core::Weapons::WeaponData>("Gun");
  engine::GameObject* templates = nullptr;
  Core::InventorySystem::Inventory::InventoryWeapon* gunModel = nullptr;
  Core::InventorySystem::Inventory::InventoryWeapon* rifleModel = nullptr;

  // Rig: a character with head and boots parts, a hand and a recording pose player.
  engine::GameObject* character = nullptr;
  engine::SkinnedMeshRenderer* head = nullptr;
  engine::SkinnedMeshRenderer* boots = nullptr;
  engine::Transform* hand = nullptr;
  RecordingPlayer* player = nullptr;
  InventoryCharacterPreview* looks = nullptr;
  InventoryWeaponPreview* weapons = nullptr;

  void SetUp() override {
    MetaFixture::SetUp();
    templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    gunModel = MakeModel("GunModel", "idle_gun");
    gunModel->spawnPosition = {0.1f, 0.2f, 0.3f};
    gunModel->spawnRotation = {0, 90, 0};
    gunModel->spawnScale = {2, 2, 2};
    rifleModel = MakeModel("RifleModel", "idle_rifle");
    catalogue.AddItem("rifle_01", InventoryItemType::Weapon, StatType::AttackDamage);
    catalogue.AddItem("stick_01", InventoryItemType::Weapon, StatType::AttackDamage);
    for (auto& item : catalogue.items) {
      if (item->id == "helmet_A") SetLook(*item, helmetA.get());
      if (item->id == "helmet_B") SetLook(*item, helmetB.get());
      if (item->id == "gun_01") SetWeapon(*item, gunModel, gunWeapon.get());
      if (item->id == "rifle_01") SetWeapon(*item, rifleModel, nullptr);
    }
    Boot(5);
  }

  Core::InventorySystem::Inventory::InventoryWeapon* MakeModel(const std::string& name, const std::string& idle) {
    auto* w = engine::GameObject::Create(name, templates->transform())
                  ->AddComponent<Core::InventorySystem::Inventory::InventoryWeapon>();
    w->idleAnimationData.name = idle;
    return w;
  }
  void SetLook(InventoryItemData& item, engine::Mesh* mesh) {
    item.isSkinPart = true;
    item.skinPartData = {SkinPartType::Head, mesh, {steel.get()}};
  }
  static void SetWeapon(InventoryItemData& item, Core::InventorySystem::Inventory::InventoryWeapon* model,
                        Core::Weapons::WeaponData* weapon) {
    item.isWeaponSkin = true;
    item.inventoryWeaponPrefab = model;
    item.weaponData = weapon;
  }

  /// Builds the character and its previews over the inventory as it is now.
  void Open() {
    character = engine::GameObject::Create("Character");
    character->SetActive(false);
    auto* holder = character->AddComponent<SkinHolder>();
    head = engine::GameObject::Create("Head", character->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    boots = engine::GameObject::Create("Boots", character->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    head->sharedMesh = ownHead.get();
    head->SetSharedMaterials({skin.get()});
    boots->sharedMesh = ownBoots.get();
    holder->partsSlots = {{SkinPartType::Head, head}, {SkinPartType::Boots, boots}};
    hand = engine::GameObject::Create("Hand", character->transform())->transform();
    player = character->AddComponent<RecordingPlayer>();
    looks = character->AddComponent<InventoryCharacterPreview>();
    looks->skinHolder = holder;
    looks->defaultSkinParts = {{SkinPartType::Head, ownHead.get(), {skin.get()}}};
    weapons = character->AddComponent<InventoryWeaponPreview>();
    weapons->weaponParent = hand;
    weapons->animationPlayer = player;
    weapons->idleAnimationData.name = "idle_unarmed";
    character->SetActive(true);
  }

  std::string Held() const {
    std::string out;
    for (size_t i = 0; i < hand->childCount(); ++i) out += (out.empty() ? "" : ",") + hand->GetChild(i)->gameObject()->name;
    return out;
  }
};

TEST_F(PreviewTest, TheModelWearsTheSavedEquipmentWhenItIsBuilt) {
  struct Case {
    std::vector<std::string> equipped;
    engine::Mesh* headMesh;
    std::string held;
    std::vector<std::string> poses;
  };
  // Nothing equipped, a look part and a weapon, a weapon whose entry is no weapon skin.
  const std::vector<Case> cases = {
      {{}, ownHead.get(), "", {"idle_unarmed"}},
      {{"boots_01", "helmet_B", "gun_01"}, helmetB.get(), "GunModel", {"idle_gun"}},
      {{"stick_01"}, ownHead.get(), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equipped.size() > 0 ? c.equipped.back() : "none");
    Relaunch();
    for (const auto& held : InventoryService::GetEquippedItems()) InventoryService::UnequipItem(held.uniqueID, false);
    for (const std::string& id : c.equipped) InventoryService::EquipItem(Add(id), false);
    Open();
    EXPECT_EQ(head->sharedMesh, c.headMesh);
    EXPECT_EQ(boots->sharedMesh, ownBoots.get());
    EXPECT_EQ(Held(), c.held);
    EXPECT_EQ(player->played, c.poses);
    engine::Destroy(character);
    world.Step(1.0 / 60);
  }
}

TEST_F(PreviewTest, TheWeaponModelIsPlacedInTheHandAndReplacedAtOnce) {
  Open();
  player->played.clear();
  InventoryService::EquipItem(Add("gun_01"), true);
  ASSERT_EQ(Held(), "GunModel");
  engine::Transform* t = hand->GetChild(0);
  EXPECT_NEAR(t->localPosition.x, 0.1f, 1e-5f);
  EXPECT_NEAR(t->localPosition.z, 0.3f, 1e-5f);
  EXPECT_NEAR(t->localEulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(t->localScale.y, 2, 1e-5f);
  EXPECT_EQ(weapons->Weapon()->gameObject(), t->gameObject());

  // A second weapon in the same frame leaves one model in the hand.
  const std::string rifle = Add("rifle_01");
  InventoryService::EquipItem(rifle, true);
  EXPECT_EQ(Held(), "RifleModel");
  world.Step(1.0 / 60);
  EXPECT_EQ(Held(), "RifleModel");

  // Neither an armour item nor a plain weapon item touches the hand or the pose.
  const std::string boots01 = Add("boots_01");
  InventoryService::EquipItem(boots01, true);
  InventoryService::UnequipItem(boots01, true);
  const std::string stick = Add("stick_01");
  InventoryService::EquipItem(stick, true);
  InventoryService::EquipItem(rifle, true);
  player->played.pop_back();
  EXPECT_EQ(Held(), "RifleModel");
  EXPECT_EQ(player->played, (std::vector<std::string>{"idle_gun", "idle_rifle"}));

  InventoryService::UnequipItem(rifle, true);
  EXPECT_EQ(Held(), "");
  EXPECT_EQ(weapons->Weapon(), nullptr);
  EXPECT_EQ(player->played.back(), "idle_unarmed");

  // The model goes with the preview even when the hand lives elsewhere.
  weapons->weaponParent = engine::GameObject::Create("ElsewhereHand")->transform();
  InventoryService::EquipItem(Add("gun_01"), true);
  engine::Ref<engine::GameObject> model = weapons->Weapon()->gameObject();
  engine::Destroy(weapons);
  world.Step(1.0 / 60);
  EXPECT_EQ(model.Get(), nullptr);
}

TEST_F(PreviewTest, LookPartsFollowEquipReplaceAndUnequip) {
  Open();
  const std::string a = Add("helmet_A");
  const std::string b = Add("helmet_B");
  InventoryService::EquipItem(a, true);
  EXPECT_EQ(head->sharedMesh, helmetA.get());
  ASSERT_EQ(head->materials().size(), 1u);
  EXPECT_EQ(head->materials()[0], steel.get());
  // Replaced by another of its type: one equip event, the part is overwritten.
  InventoryService::EquipItem(b, true);
  EXPECT_EQ(head->sharedMesh, helmetB.get());
  // An armour item without a look part changes nothing.
  InventoryService::EquipItem(Add("boots_01"), true);
  EXPECT_EQ(boots->sharedMesh, ownBoots.get());
  InventoryService::UnequipItem(b, true);
  EXPECT_EQ(head->sharedMesh, ownHead.get());
  EXPECT_EQ(head->materials()[0], skin.get());

  // A destroyed preview no longer listens.
  engine::Destroy(looks);
  world.Step(1.0 / 60);
  InventoryService::EquipItem(a, true);
  EXPECT_EQ(head->sharedMesh, ownHead.get());
}

TEST_F(PreviewTest, AMissingDefaultPartOrCatalogueEntryIsLoggedAndChangesNothing) {
  Open();
  looks->defaultSkinParts.clear();
  auto* bare = character->AddComponent<InventoryCharacterPreview>();
  bare->skinHolder = character->GetComponent<SkinHolder>();
  const std::string a = Add("helmet_A");
  InventoryService::EquipItem(a, true);
  engine::Debug::ClearCapture();
  bare->UnequipItem(a);
  EXPECT_EQ(head->sharedMesh, helmetA.get());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no default part of type 1"));
  engine::Debug::ClearCapture();
  bare->EquipItem("not-stored");
  weapons->EquipItem("not-stored");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no catalogue entry for item <not-stored>"));
  EXPECT_EQ(head->sharedMesh, helmetA.get());
  EXPECT_EQ(Held(), "");
}

// A merge stores its result before it tells that the merged items were unequipped: the previews
// hear of items already gone, and dress again from what is equipped, with no error.
TEST_F(PreviewTest, AMergeOfEquippedItemsLeavesThePreviewsDressedFromWhatIsEquipped) {
  const std::string helmet = Add("helmet_A");
  const std::string gun = Add("gun_01");
  InventoryService::EquipItem(helmet, true);
  InventoryService::EquipItem(gun, true);
  Open();
  ASSERT_EQ(head->sharedMesh, helmetA.get());
  ASSERT_NE(Held(), "");
  std::vector<InventoryItem> helmets{*InventoryService::GetItem(helmet)};
  for (int i = 1; i < InventoryService::MergeItemsCount; ++i) helmets.push_back(*InventoryService::GetItem(Add("helmet_A")));
  std::vector<InventoryItem> guns{*InventoryService::GetItem(gun)};
  for (int i = 1; i < InventoryService::MergeItemsCount; ++i) guns.push_back(*InventoryService::GetItem(Add("gun_01")));
  engine::Debug::ClearCapture();
  const std::string helmetResult = InventoryService::MergeItems(helmets);
  const std::string gunResult = InventoryService::MergeItems(guns);
  ASSERT_FALSE(helmetResult.empty());
  ASSERT_FALSE(gunResult.empty());
  EXPECT_FALSE(engine::Debug::Contains(engine::LogType::Error, "no catalogue entry"));
  // The results are equipped in the merged items' places: the previews show what they show.
  const InventoryItemData* helmetData = InventoryService::GetItemData(helmetResult);
  ASSERT_NE(helmetData, nullptr);
  EXPECT_EQ(head->sharedMesh, helmetData->isSkinPart ? helmetData->skinPartData.mesh : ownHead.get());
  const InventoryItemData* gunData = InventoryService::GetItemData(gunResult);
  ASSERT_NE(gunData, nullptr);
  EXPECT_EQ(Held() != "", gunData->isWeaponSkin && gunData->inventoryWeaponPrefab != nullptr);
}

TEST_F(PreviewTest, TheWeaponHolderSeesTheEquippedWeaponAndItsEvents) {
  using Core::Weapons::IWeaponInventory;
  ASSERT_NE(IWeaponInventory::Instance, nullptr);
  std::vector<std::string> heard;
  engine::Subscription on = IWeaponInventory::OnItemEquipped.Subscribe([&](const std::string& id) { heard.push_back("+" + id); });
  engine::Subscription off = IWeaponInventory::OnItemUnequipped.Subscribe([&](const std::string& id) { heard.push_back("-" + id); });
  EXPECT_EQ(IWeaponInventory::Instance->GetEquippedWeaponData(), nullptr);
  const std::string gun = Add("gun_01");
  const std::string helmet = Add("helmet_A");
  InventoryService::EquipItem(helmet, true);
  InventoryService::EquipItem(gun, true);
  EXPECT_EQ(IWeaponInventory::Instance->GetEquippedWeaponData(), gunWeapon.get());
  EXPECT_TRUE(IWeaponInventory::Instance->IsWeaponSkin(gun));
  EXPECT_FALSE(IWeaponInventory::Instance->IsWeaponSkin(helmet));
  EXPECT_FALSE(IWeaponInventory::Instance->IsWeaponSkin("not-stored"));
  // A weapon skin whose entry names no weapon leaves the holder on its default.
  InventoryService::EquipItem(Add("rifle_01"), true);
  EXPECT_EQ(IWeaponInventory::Instance->GetEquippedWeaponData(), nullptr);
  InventoryService::UnequipItem(helmet, true);
  const std::string rifle = InventoryService::GetEquippedItems().back().uniqueID;
  EXPECT_EQ(heard, (std::vector<std::string>{"+" + helmet, "+" + gun, "+" + rifle, "-" + helmet}));
  // A relaunch installs the new service's view.
  Relaunch();
  ASSERT_NE(IWeaponInventory::Instance, nullptr);
  EXPECT_EQ(IWeaponInventory::Instance->GetEquippedWeaponData(), nullptr);
}

}  // namespace
