#pragma once
// Plays one camera shake (ImpulseCameraShake).
namespace Core::Characters::Interactions::Combat::Shake {

class ICameraShakeProvider {
 public:
  virtual ~ICameraShakeProvider() = default;
  virtual void PlayCameraShake() = 0;
};

}  // namespace Core::Characters::Interactions::Combat::Shake
