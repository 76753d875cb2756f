#pragma once
// Makes the camera rig's components known to content files ("$type": "CameraRig.VirtualCamera",
// or "VirtualCamera", "CameraBrain", "ImpulseSource", "ImpulseListener"). Called once by the layer
// above before content is loaded.

namespace camera_rig {

void RegisterTypes();

}  // namespace camera_rig
