#pragma once
// Remote tuning: each tunable feature keeps its values in a record derived from RemoteDataBase
// whose authored values are the defaults; when the feature starts with its overwrite switch set,
// its text of the remote configuration is laid over the record. Nothing of it is saved, so every
// start begins again from the authored defaults.
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

/// Base of the features' remote records (each lists its fields with Fields()).
class RemoteDataBase {
 public:
  virtual ~RemoteDataBase() = default;
};

/// A feature that overlays its remote record when it starts.
class IRemoteDataHandler {
 public:
  virtual ~IRemoteDataHandler() = default;
  /// The feature's overlay step; the argument is not used.
  virtual void HandleRemoteData(RemoteDataBase* data = nullptr) = 0;
};

/// The prefix of every error line about remote texts.
inline constexpr std::string_view RemoteConfigLogTag = "[REMOTECONFIG] ";

/// The overlay step: when `isOverwriteDataFromRemote` is set, `remoteText` (the feature's text of
/// the remote configuration, `textName` naming it in error lines) is laid over `remoteData`.
/// Members present replace fields, absent members keep the defaults, unknown members are
/// ignored, and an empty text changes nothing. A text that is not a JSON object, or a member of
/// the wrong type, is logged with the "[REMOTECONFIG]" tag and changes nothing of what it
/// touches. Returns false when something was logged.
template <engine::JsonRecord Record>
bool OverwriteFromRemote(bool isOverwriteDataFromRemote, std::string_view remoteText, Record& remoteData,
                         std::string_view textName) {
  if (!isOverwriteDataFromRemote) return true;
  const std::string prefix = std::string(RemoteConfigLogTag) + std::string(textName) + ": ";
  return engine::Json::Overlay(remoteText, remoteData, prefix);
}
