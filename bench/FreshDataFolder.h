#pragma once
// A fresh data folder for one run of the game in a benchmark, as a fresh install has it. The
// prefs store of a run before stays open in that run's folder until closed, so it is closed
// first: the store then opens again in the new folder, and every repetition of a benchmark
// (--benchmark_repetitions) starts from the same empty data.
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Prefs.h"

namespace bench {

inline std::string FreshDataFolder() {
  engine::Prefs::Close();
  return engine::Application::UseTemporaryDataPath();
}

}  // namespace bench
