#pragma once
// The kind of lootbox, which picks the lootbox screen that shows it. The numbers are content data.

enum class LootboxType : int { None = 0, Common = 1, Epic = 5, Legendary = 10 };
