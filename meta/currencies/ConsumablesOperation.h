#pragma once
// The direction of a currency tally: money in or money out. The numbers are saved.

enum class ConsumablesOperation : int { None = 0, Income = 1, Outcome = 2 };
