/*
 * Enters the four camera components in the type registry and nothing more; the frame hook and the
 * impulse reset come from CameraRigLibrary::Register, which registers the same types.
 */
#include "platform/camera_rig/CameraRigTypes.h"

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/ImpulseListener.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"

namespace camera_rig {

void RegisterTypes() {
  engine::TypeRegistry::RegisterComponent<VirtualCamera>();
  engine::TypeRegistry::RegisterComponent<CameraBrain>();
  engine::TypeRegistry::RegisterComponent<ImpulseSource>();
  engine::TypeRegistry::RegisterComponent<ImpulseListener>();
}

}  // namespace camera_rig
