#pragma once
// The attribution fake's registration (see platform/engine/Libraries.h): a world reset puts it
// back to its defaults. Registers the mediation network (and what is below it) first.
namespace engine::attribution {

struct AttributionLibrary {
  static void Register();
};

}  // namespace engine::attribution
