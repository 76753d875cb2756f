/*
 * Lets an owner signal cancellation to many holders: the source and its tokens share one heap
 * bool, so a token still answers after its source is gone. Once set, the flag stays set.
 */
#pragma once
#include <memory>

namespace engine {

class CancellationToken {
 public:
  CancellationToken() = default;
  // A default token has no flag and reads as not cancelled.
  bool IsCancellationRequested() const { return flag && *flag; }
  bool CanBeCanceled() const { return flag != nullptr; }
  static CancellationToken None() { return {}; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<bool> f) : flag(std::move(f)) {}
  std::shared_ptr<bool> flag;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : flag(std::make_shared<bool>(false)) {}
  void Cancel() { *flag = true; }
  bool IsCancellationRequested() const { return *flag; }
  CancellationToken Token() const { return CancellationToken(flag); }

 private:
  std::shared_ptr<bool> flag;
};

}  // namespace engine
