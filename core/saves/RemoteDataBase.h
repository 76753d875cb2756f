#pragma once
// Remote tuning: each tunable feature keeps its values in a record derived from RemoteDataBase
// whose authored values are the defaults; when the feature starts with its overwrite switch set,
// its text of the remote configuration is laid over the record. Nothing of it is saved, so every
// start begins again from the authored defaults.
#include <string>
#include <string_view>

#include "platform/engine/GUIUtility.h"
#include "platform/engine/Json.h"

/// Base of the features' remote records (each lists its fields with Fields()). A record derives
/// from RemoteDataRecord<itself>, which writes its fields for GetJson.
class RemoteDataBase {
 public:
  virtual ~RemoteDataBase() = default;

  /// Puts the record's JSON on the system clipboard, indented by four spaces when isPrintFormat
  /// is set (an aid for writing remote texts).
  virtual void CopyJson(bool isPrintFormat = false) const {
    std::string json = GetJson();
    if (isPrintFormat) json = engine::JsonValue::parse(json).dump(4);
    engine::GUIUtility::systemCopyBuffer = std::move(json);
  }
  /// The record's JSON, compact, every field in order (the save format). The base has no fields
  /// ("{}"); RemoteDataRecord<Self> writes the record's own.
  virtual std::string GetJson() const { return "{}"; }
  /// Lays `json` over `obj` (any record, not necessarily this one) with the overlay rule; a
  /// faulty text is logged with the "[REMOTECONFIG]" tag. False when something was logged.
  template <engine::JsonRecord Record>
  static bool SetJson(std::string_view json, Record& obj) {
    return engine::Json::Overlay(json, obj, "[REMOTECONFIG] ");
  }
};

/// Gives a record the JSON operations of RemoteDataBase through its own field list.
template <class Self>
class RemoteDataRecord : public RemoteDataBase {
 public:
  std::string GetJson() const override { return engine::Json::ToJson(static_cast<const Self&>(*this)); }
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
