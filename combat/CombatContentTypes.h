#pragma once
// Makes the combat types known to content files (stats, catalogues, health and hit parts). The
// host calls it once before content is loaded.

void RegisterCombatContentTypes();
