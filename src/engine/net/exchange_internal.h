// A transfer as libcurl runs it. Lives on the network thread.
#pragma once

#include <curl/curl.h>

#include "engine/net/transfer.h"

namespace qv {

// Owns a libcurl easy handle and its header list while one transfer runs, and shares the Transfer
// with the side that sent it. Construction enters the handle into the multi handle and destruction
// takes it out, so the multi handle must outlive the object. Copying is ruled out because libcurl
// holds the object's address.
class Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<Transfer> transfer);
  ~Exchange();
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  CURL* Handle() const { return m_handle; }
  bool IsCancelled() const { return m_transfer->Cancelled; }
  void Finish(CURLcode result);

 private:
  // curl_easy_setopt is variadic and converts nothing: a number must come as long or curl_off_t,
  // whichever the option expects.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(m_handle, option, value);
  }
  void SetRoute();
  void SetMethod();
  void Sign(const HttpCredentials& credentials);
  void AddHeader(const std::string& line);

  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, Exchange* self);
  static int OnProgress(Exchange* self, curl_off_t receiveTotal, curl_off_t received, curl_off_t sendTotal,
                        curl_off_t sent);

  CURLM* m_multi;
  CURL* m_handle = curl_easy_init();
  curl_slist* m_headers = nullptr;
  std::shared_ptr<Transfer> m_transfer;
  std::string m_body;
};

}  // namespace qv
