#pragma once
// The in-game ads' registration (see platform/engine/Libraries.h): their components become known
// to content files, and a world reset stops the SDK. Registers the attribution fake (and what is
// below it) first.
namespace placements {

struct PlacementsLibrary {
  static void Register();
};

}  // namespace placements
