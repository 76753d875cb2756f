/*
 * Checks the component that holds the position, rotation, scale and animation for a worn item
 * model. One test follows the data along its path: defaults on a new component, then JSON laid
 * over them, then a copy made by instantiating the model. The other looks the component up in the
 * type registry by its full name. Each test has its own world from the fixture.
 */
#include "meta/inventory/InventoryItemEquipHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

using Core::InventorySystem::Inventory::InventoryItemEquipHelper;
using engine::Vector3;

class InventoryItemEquipHelperTest : public ::testing::Test {
 protected:
  engine::TestWorld world;
};

TEST_F(InventoryItemEquipHelperTest, CarriesTheWornPoseWithItsDefaultsAndCopiesIt) {
  engine::GameObject* model = engine::GameObject::Create("helmet_model");
  auto* helper = model->AddComponent<InventoryItemEquipHelper>();
  EXPECT_EQ(helper->equipPosition, Vector3(0, 0, 0));
  EXPECT_EQ(helper->equipRotation, Vector3(0, 0, 0));
  // The scale starts at 1 rather than 0, since a zero scale would collapse the model to a point.
  EXPECT_EQ(helper->equipScale, Vector3(1, 1, 1));
  EXPECT_TRUE(helper->equipAnimationData.name.empty());

  // Authored as content is: members present replace the defaults, the rest stay.
  ASSERT_TRUE(engine::Json::Overlay(
      R"({"equipAnimationData":{"name":"Wear","transitionTime":0.1},"equipPosition":{"x":0,"y":1.5,"z":0},"equipScale":{"x":2,"y":2,"z":2}})",
      *helper));
  EXPECT_EQ(helper->equipAnimationData.name, "Wear");
  EXPECT_FLOAT_EQ(helper->equipAnimationData.transitionTime, 0.1f);
  EXPECT_EQ(helper->equipPosition, Vector3(0, 1.5f, 0));
  // The rotation is the member the text leaves out, so it shows that an overlay does not reset
  // what it does not name.
  EXPECT_EQ(helper->equipRotation, Vector3(0, 0, 0));
  EXPECT_EQ(helper->equipScale, Vector3(2, 2, 2));

  engine::GameObject* copy = engine::Instantiate(model);
  auto* copied = copy->GetComponent<InventoryItemEquipHelper>();
  ASSERT_NE(copied, nullptr);
  // These are the overlaid values, not the defaults: instantiating takes over the component's
  // present state.
  EXPECT_EQ(copied->equipAnimationData.name, "Wear");
  EXPECT_EQ(copied->equipPosition, Vector3(0, 1.5f, 0));
  EXPECT_EQ(copied->equipScale, Vector3(2, 2, 2));
}

TEST_F(InventoryItemEquipHelperTest, IsARegisteredComponent) {
  EXPECT_NE(engine::TypeRegistry::FindComponent("Core.InventorySystem.Inventory.InventoryItemEquipHelper"), nullptr);
}

}  // namespace
