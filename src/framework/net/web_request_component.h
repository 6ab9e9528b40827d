// Web requests, answered by events or awaited in a routine. Whatever is still under way ends with the framework.
//
//   const WebRequest request = web.Send({.Url = address});
//   while (!request.IsDone()) co_await NextFrame();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"

namespace qv {

// The sender of both is the requester.
struct WebRequestSuccessEventArgs : Event<WebRequestSuccessEventArgs> {
  int SerialId = 0;
  std::string WebRequestUri;
  std::string Body;
};

struct WebRequestFailureEventArgs : Event<WebRequestFailureEventArgs> {
  int SerialId = 0;
  std::string WebRequestUri;
  std::string ErrorMessage;
  int Status = 0;  // of the answer, such as 404; 0 when none came
};

// A request to poll. Dropping it drops the answer.
class WebRequest {
 public:
  bool IsDone() const { return m_response->has_value(); }
  const HttpResponse& Response() const { return m_response->value(); }

 private:
  friend class WebRequestComponent;

  std::shared_ptr<std::optional<HttpResponse>> m_response = std::make_shared<std::optional<HttpResponse>>();
};

class WebRequestComponent : public FrameworkModule {
 public:
  // Sees every successful answer to AddWebRequest before its event, for the sake of its headers.
  CallbackList<const HttpResponse&> DOnGetWebRequestHead;

  float Timeout = 30;  // real seconds, of a request that is given by its address alone

  // Both answer the serial id that the event will carry.
  int AddWebRequest(const std::string& uri, const Tracked* requester = nullptr);
  int AddWebRequest(HttpRequest request, const Tracked* requester = nullptr);
  WebRequest Send(HttpRequest request);

 private:
  void Shutdown() override;

  int m_lastSerialId = 0;
};

}  // namespace qv
