/*
 * Sends one GET for the clock and reduces each outcome to a single number handed to the callback.
 */
#include "publisher_sdk/HalvoraServerManager.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "publisher_sdk/HalvoraManager.h"

namespace HalvoraSpace {

void HalvoraServerManager::GetServerTime(std::function<void(int64_t)> onAnswer) {
  // Works on a copy, so trimming leaves the configured address alone: "a//" becomes "a", then
  // "a/info".
  std::string base = HalvoraConfig::serverAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  engine::http::HttpRequest request;
  request.url = base + "/info";
  request.timeoutSeconds = timeoutSeconds;
  // Refuses before the token is attached; on this path the callback runs before GetServerTime
  // returns.
  if (!engine::http::IsHttpsOrLoopback(request.url)) {
    if (onAnswer) onAnswer(-1);
    return;
  }
  request.headers.emplace_back("Authorization", "Bearer " + HalvoraManager::appToken);
  engine::http::HttpClient::Get(std::move(request), [onAnswer = std::move(onAnswer)](const engine::http::HttpResponse& r) {
    int64_t answer = -1;
    if (r.success && r.status == 200) {
      // ts_int starts at -1, so a body that never sets it still answers -1.
      HalvoraServerTime time;
      engine::Json::Overlay(r.body, time, "Error parsing server response: ");
      answer = time.ts_int;
    }
    if (onAnswer) onAnswer(answer);
  });
}

}  // namespace HalvoraSpace
