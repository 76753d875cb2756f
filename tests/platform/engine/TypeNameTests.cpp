// Type names: a type's own TypeName, never its base's; the registry keeps a base and a derived
// type apart.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/TypeRegistry.h"

namespace {

class Weapon : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Tests.Combat.Weapon";
  template <class V>
  void Fields(V&) {}
};
class Pistol : public Weapon {
 public:
  static constexpr std::string_view TypeName = "Tests.Combat.Pistol";
};
class Shotgun : public Weapon {};  // only inherits Weapon's name
template <class T>
class Holder {
 public:
  static constexpr std::string_view TypeName = "Tests.Holder";
};
class IAimProvider {};  // no name at all: messages use the C++ name

static_assert(engine::HasOwnTypeName<Weapon>);
static_assert(engine::HasOwnTypeName<Pistol>);
static_assert(engine::HasTypeName<Shotgun> && !engine::HasOwnTypeName<Shotgun>);
static_assert(engine::HasOwnTypeName<Holder<int>>);
static_assert(!engine::HasTypeName<IAimProvider>);

TEST(TypeNames, ATypeIsKnownByItsOwnNameOnly) {
  engine::Debug::ClearCapture();
  EXPECT_EQ(engine::TypeNameOf<Weapon>(), "Tests.Combat.Weapon");
  EXPECT_EQ(engine::TypeNameOf<Pistol>(), "Tests.Combat.Pistol");
  EXPECT_EQ(engine::TypeNameOf<IAimProvider>(), "(anonymous namespace)::IAimProvider");

  engine::TypeRegistry::RegisterComponent<Weapon>();
  engine::TypeRegistry::RegisterComponent<Pistol>();
  engine::TypeRegistry::RegisterComponent<Shotgun>("Tests.Combat.Shotgun");  // named at registration
  EXPECT_EQ(engine::TypeRegistry::FindComponent("Weapon")->name, "Tests.Combat.Weapon");
  EXPECT_EQ(engine::TypeRegistry::FindComponent("Pistol")->name, "Tests.Combat.Pistol");
  EXPECT_EQ(engine::TypeRegistry::FindComponent("Shotgun")->name, "Tests.Combat.Shotgun");
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Warning), 0u);  // nothing replaced another
}

}  // namespace
