#pragma once
// The look of a talent cell; also the state of an entry of the old talents save format.

enum class TalentState : int { None = 0, Purchased = 5, Available = 10, Locked = 15 };
