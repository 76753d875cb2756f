#pragma once
// A component on a chain's own object that adjusts the chain before it starts (switches it off,
// marks tasks complete). The controller runs every helper on its object, in component order.
namespace Core::TaskSystem {

class TaskController;

class ITaskControllerHelper {
 public:
  virtual ~ITaskControllerHelper() = default;
  virtual void Execute(TaskController& taskController) = 0;
};

}  // namespace Core::TaskSystem
