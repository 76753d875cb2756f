#pragma once
// The currencies. The numbers are saved and remote data. Only SoftCurrency and InventoryCurrency
// are earned or spent by the game; the others exist for content.

enum class ConsumableType : int { None = 0, SoftCurrency = 1, HardCurrency = 2, InventoryCurrency = 5, Energy = 100 };
