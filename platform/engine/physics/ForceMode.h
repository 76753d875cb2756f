#pragma once
// How a force given to a rigid body acts. Force and Acceleration act over the next physics step
// (divided by the mass, or not); Impulse and VelocityChange change the velocity at once (divided
// by the mass, or not).
namespace engine {

enum class ForceMode : int { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
