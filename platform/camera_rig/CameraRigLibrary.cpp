/*
 * Sets up the camera rig once: the pool library, the frame hook that places cameras, the impulse
 * reset and the component types. Later calls stop at the FirstRegistration check; a second hook
 * would run every brain twice a frame and advance blends at double speed.
 */
#include "platform/camera_rig/CameraRigLibrary.h"

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/ImpulseListener.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/camera_rig/Impulses.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/pool/PoolLibrary.h"

namespace camera_rig {

void CameraRigLibrary::Register() {
  pool::PoolLibrary::Register();
  if (!engine::Libraries::FirstRegistration("camera_rig")) return;
  // After LateUpdate: whatever the cameras follow has moved for this frame.
  engine::World::AddHook(engine::FramePhase::LateUpdate, 100, [] { CameraBrain::UpdateAll(); });
  // Impulses live in static state, which would otherwise outlast the world.
  engine::World::AddResetHandler([] { Impulses::Reset(); });
  engine::TypeRegistry::RegisterComponent<VirtualCamera>();
  engine::TypeRegistry::RegisterComponent<CameraBrain>();
  engine::TypeRegistry::RegisterComponent<ImpulseSource>();
  engine::TypeRegistry::RegisterComponent<ImpulseListener>();
}

}  // namespace camera_rig
