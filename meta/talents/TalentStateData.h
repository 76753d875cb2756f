#pragma once
// An entry of the old talents save format; only read by the migration to the bought lists.
#include <string>

#include "meta/talents/TalentState.h"

struct TalentStateData {
  std::string id;
  TalentState state = TalentState::None;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("state", state);
  }
};
