#pragma once
// The camera rig's registration (see platform/engine/Libraries.h): its components for content
// ("$type": "CameraRig.VirtualCamera", or "VirtualCamera", "CameraBrain", "ImpulseSource",
// "ImpulseListener") and the reset of the impulses under way. Registers the object pool (and
// what is below it) first.
namespace camera_rig {

struct CameraRigLibrary {
  static void Register();
};

}  // namespace camera_rig
