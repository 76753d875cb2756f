/*
 * Turns logged engine exceptions into analytics events, using a shared timestamp to limit how
 * often they are sent.
 */
#include "publisher_sdk/HalvoraDebug.h"

#include <exception>

#include "platform/engine/Json.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/Halvora.h"

namespace HalvoraSpace {

void HalvoraDebug::LogCallback(const engine::LogEntry& entry) {
  if (entry.type != engine::LogType::Exception) return;
  const double now = engine::Time::unscaledTimeAsDouble();
  if (now - lastReportTime <= 5.0) return;
  try {
    // Stamped before the report is built, so an exception logged during the sending falls within
    // the 5 s and is not reported in turn.
    lastReportTime = now;
    HalvoraEngineException report;
    report.scene = engine::SceneManager::GetActiveScene().name();
    report.exception = entry.text;
    Halvora::SendEvent("engine_exception", engine::Json::ToJson(report));
  } catch (const std::exception& e) {
    engine::Debug::Log(e.what());
  }
}

}  // namespace HalvoraSpace
