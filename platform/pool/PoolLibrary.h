#pragma once
// The object pool's registration (see platform/engine/Libraries.h): a world reset forgets the
// pools. Registers the spline library (and what is below it) first.
namespace pool {

struct PoolLibrary {
  static void Register();
};

}  // namespace pool
