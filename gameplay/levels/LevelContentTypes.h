#pragma once
// Makes the levels manager and the level catalogue known to content files. The host calls it
// once before content is loaded.

void RegisterLevelContentTypes();
