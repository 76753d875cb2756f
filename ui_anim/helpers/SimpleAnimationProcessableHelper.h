#pragma once
// A helper that plays its whole subtree and calls back once everything it started has reported
// its end (the show and hide helpers).
//
// Each ProcessAction is a run with a record of its own: the generation it started in, the items
// it started and which of them have reported. Completion rule:
//  - the completion action runs exactly once, when the last started item has reported, and never
//    before the run has started all its items: reports that arrive while the run is still
//    starting (a child helper with nothing to play reports from inside its own run) are counted
//    and the run completes, if everything has reported, right after its start loop;
//  - a run with nothing to play completes before ProcessAction returns;
//  - reports of older runs are ignored (processGeneration has moved on), and so is a second
//    report of the same item;
//  - an item destroyed before it reports counts as reported when it unregisters (its
//    destruction hook), and an entry already destroyed when the run reaches it is not started
//    at all, so a destroyed element never keeps a run from completing;
//  - a run whose own helper is destroyed is dropped: its completion action never runs;
//  - a run superseded by a newer ProcessAction on the same helper while it is still starting
//    stops starting items.
// An item that never reports (stopped, or its report cleared by OnDisabled) keeps the run from
// completing, as a caller interrupting a show or hide expects.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui_anim/helpers/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation {

template <class T_AnimationType, class T_HelperType>
class SimpleAnimationProcessableHelper : public SimpleAnimationHelper<T_AnimationType, T_HelperType> {
 public:
  /// Plays every own animation, then every child helper, and calls onCompleteAction (may be
  /// empty) by the completion rule above.
  void ProcessAction(Action onCompleteAction);

  /// Grows by one with each ProcessAction (wrapping at 2^64).
  uint64_t ProcessGeneration() const { return processGeneration; }

 protected:
  void OnEntryRemoved(uint64_t id) override;

 private:
  struct Run {
    uint64_t localGeneration = 0;
    size_t needCallbacks = 0;
    size_t receivedCallbacks = 0;
    bool starting = true;
    bool completed = false;
    Action onCompleteAction;
    std::vector<uint64_t> items;  // instance ids, in start order
    std::vector<bool> reported;
  };

  /// One item's end report for `run`.
  static void OnIAnimatableProcessed(const engine::Ref<T_HelperType>& helper,
                                     const std::shared_ptr<Run>& run, size_t item);
  static void Complete(const std::shared_ptr<Run>& run);
  bool IsCurrent(const Run& run) const { return processGeneration == run.localGeneration + 1; }

  uint64_t processGeneration{};
  std::shared_ptr<Run> currentRun{};
};

}  // namespace Features::SimpleAnimation
