/*
 * Sends requests through the shared HTTP client and delivers each answer either as an event or
 * into a slot that the caller polls.
 */
#include "framework/net/web_request_component.h"

namespace qv {

int WebRequestComponent::AddWebRequest(const std::string& uri, const Tracked* requester) {
  return AddWebRequest(HttpRequest{.Url = uri, .TimeoutSeconds = Timeout}, requester);
}

int WebRequestComponent::AddWebRequest(HttpRequest request, const Tracked* requester) {
  // Counts up before use, so the first id is 1.
  const int id = ++m_lastSerialId;
  // The address is copied here because the request is moved away below. The sender is held as a
  // Ref, since the requester may be destroyed before the answer comes.
  const auto answer = [this, id, uri = request.Url, sender = Ref(requester)](const HttpResponse& response) {
    if (!response.Ok()) {
      return Fire(
          WebRequestFailureEventArgs{
              .SerialId = id, .WebRequestUri = uri, .ErrorMessage = response.Error, .Status = response.Status},
          sender);
    }
    DOnGetWebRequestHead(response);
    Fire(WebRequestSuccessEventArgs{.SerialId = id, .WebRequestUri = uri, .Body = response.Body}, sender);
  };
  HttpClient::Get().Send(std::move(request), answer);
  return id;
}

WebRequest WebRequestComponent::Send(HttpRequest request) {
  const WebRequest pending;
  // The callback shares ownership of the slot, so it can still write there after the caller has
  // dropped its WebRequest.
  HttpClient::Get().Send(std::move(request),
                         [answer = pending.m_response](const HttpResponse& response) { *answer = response; });
  return pending;
}

void WebRequestComponent::Shutdown() {
  // Find may answer null, and then there is nothing to cancel.
  if (HttpClient* client = HttpClient::Find()) client->CancelAll();
}

}  // namespace qv
