// Compiled by CTest on its own, once per case (-D<case>): a type that only inherits its base's
// TypeName must not compile where its own name is needed, and a type with its own name must.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/TypeRegistry.h"

class Launcher : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Checks.Launcher";
  template <class V>
  void Fields(V&) {}
};

/// Forgot its own TypeName: content naming "Checks.Launcher" must never get one of these.
class RocketLauncher : public Launcher {};

int main() {
#if defined(OWN_NAME)
  engine::TypeRegistry::RegisterComponent<Launcher>();
  return engine::TypeNameOf<Launcher>().empty() ? 1 : 0;
#elif defined(REGISTER_INHERITED)
  engine::TypeRegistry::RegisterComponent<RocketLauncher>();
#elif defined(NAME_OF_INHERITED)
  return engine::TypeNameOf<RocketLauncher>().empty() ? 1 : 0;
#endif
}
