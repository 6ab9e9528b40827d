// A web request and its answer.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class HttpMethod { Get, Head, Post, Put };

// Signs a request to an S3-compatible store with Signature V4.
struct HttpCredentials {
  std::string Region;
  std::string KeyId;
  std::string Secret;
  std::string SessionToken;  // of short-lived credentials only
  std::string Service = "s3";
};

struct HttpRequest {
  std::string Url;
  HttpMethod Method = HttpMethod::Get;
  std::vector<std::string> Headers;  // "Name: value"
  std::string Body;                  // of a POST or PUT
  float TimeoutSeconds = 30;         // for the whole exchange, in real time
  std::size_t MaxResponseBytes = 16 << 20;
  std::optional<HttpCredentials> Credentials;
};

enum class HttpFailure {
  None,
  Refused,  // by us: a malformed address, an unknown scheme, or plain HTTP to another machine
  Unreachable,
  Certificate,
  TimedOut,
  TooLarge,
  Broken,  // anything else that went wrong on the way
};

struct HttpResponse {
  HttpFailure Failure = HttpFailure::None;
  int Status = 0;                                           // 0 after a failure
  std::map<std::string, std::string, std::less<>> Headers;  // names in lower case
  std::string Body;
  std::string Error;  // for the log; empty exactly when Ok()

  bool Ok() const { return Status >= 200 && Status < 300; }
  // By name in any case; empty when absent.
  std::string Header(std::string_view name) const;
};

// The time in a "Date" header.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(const std::string& text);

// Totals are 0 while unknown.
struct HttpProgress {
  std::int64_t Sent = 0;
  std::int64_t SendTotal = 0;
  std::int64_t Received = 0;
  std::int64_t ReceiveTotal = 0;

  bool operator==(const HttpProgress&) const = default;
};

}  // namespace qv
