#pragma once
// The environment themes. The numbers are part of the remote data.
namespace Core::EnvironmentSettings {

enum class ArtSetting : int { None = 0, Hills = 1, Desert = 5, Snow = 10, Japan = 15, Berlin = 20, Tropic = 25 };

}  // namespace Core::EnvironmentSettings
