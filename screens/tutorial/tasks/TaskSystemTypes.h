#pragma once
// Registers the tutorial chain's types (controller, helpers, every task) with the type registry;
// called from the screens library's registration.
namespace Core::TaskSystem {

void RegisterTaskSystemTypes();

}  // namespace Core::TaskSystem
