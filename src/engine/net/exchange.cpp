/*
 * Turns one HttpRequest into options on a libcurl easy handle, gathers the answer and closes the
 * shared Transfer with a response or a failure. The constructor sets everything up and then enters
 * the handle into the multi handle, which drives it from there. While it runs, libcurl calls
 * OnBody and OnProgress with this object's address, so the object must not move. Finish moves the
 * gathered body out, so it may run once.
 */
#include <sodium.h>

#include "engine/core/text.h"
#include "engine/net/exchange_internal.h"
#include "engine/net/url.h"

namespace qv {
namespace {

// The sixth redirect fails the transfer, which FailureOf reports as Broken.
constexpr long kMostRedirects = 5;
constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::array<char, 2 * hash.size() + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

HttpFailure FailureOf(CURLcode result) {
  switch (result) {
    // A redirect to plain HTTP ends here too, since SetRoute lets redirects use https only.
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::Refused;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return HttpFailure::Certificate;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;  // the only reason why OnBody refuses
    default: return HttpFailure::Broken;
  }
}

}  // namespace

Exchange::Exchange(CURLM* multi, std::shared_ptr<Transfer> transfer) : m_multi(multi), m_transfer(std::move(transfer)) {
  const HttpRequest& request = m_transfer->Request;
  SetRoute();
  SetMethod();
  for (const std::string& line : request.Headers) AddHeader(line);
  if (request.Credentials) Sign(*request.Credentials);
  // Set after the last AddHeader: the list head is null until a first line is appended, and
  // libcurl keeps the pointer it gets here.
  Set(CURLOPT_HTTPHEADER, m_headers);
  Set(CURLOPT_USERAGENT, "Quorvane");
  // To libcurl a time-out of 0 is none at all.
  const float timeout = std::max(0.001f, std::min(request.TimeoutSeconds, kLongestTimeoutSeconds));
  // 30 seconds become 30000; zero and negative times become 1 millisecond.
  Set(CURLOPT_TIMEOUT_MS, std::lround(timeout * 1000));
  // Without this libcurl may use signals for time-outs, which do not mix with several threads.
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that was given up
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
  Set(CURLOPT_XFERINFODATA, this);
  Set(CURLOPT_NOPROGRESS, 0L);
  curl_multi_add_handle(m_multi, m_handle);
}

Exchange::~Exchange() {
  // The handle leaves the multi handle before it is freed. The header list goes last because
  // libcurl uses it without a copy.
  curl_multi_remove_handle(m_multi, m_handle);
  curl_easy_cleanup(m_handle);
  curl_slist_free_all(m_headers);
}

void Exchange::SetRoute() {
  const HttpRequest& request = m_transfer->Request;
  Set(CURLOPT_URL, request.Url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  Set(CURLOPT_MAXREDIRS, kMostRedirects);
  // A redirect would carry the session token to another host, or turn an upload into an empty request.
  const bool mayFollow = !request.Credentials && request.Method != HttpMethod::Put;
  Set(CURLOPT_FOLLOWLOCATION, mayFollow ? 1L : 0L);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  // Through a proxy, plain HTTP would leave the machine after all.
  if (ClassifyUrl(request.Url) == UrlKind::LoopbackHttp) Set(CURLOPT_PROXY, "");
  if (!m_transfer->Certificates.empty()) {
    Set(CURLOPT_CAINFO, m_transfer->Certificates.c_str());
    // Otherwise libcurl's default certificate folder could still count beside the file.
    Set(CURLOPT_CAPATH, nullptr);
  }
}

void Exchange::SetMethod() {
  const HttpRequest& request = m_transfer->Request;
  if (request.Method == HttpMethod::Get) return;
  if (request.Method == HttpMethod::Head) return Set(CURLOPT_NOBODY, 1L);
  // The size is given so that a zero byte does not end the body. libcurl does not copy the body
  // either; it stays valid because the Transfer holds the request.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  Set(CURLOPT_POSTFIELDS, request.Body.data());
  if (request.Method == HttpMethod::Post) return;

  Set(CURLOPT_CUSTOMREQUEST, "PUT");
  const auto namesType = [](const std::string& line) { return ToLower(line).starts_with("content-type:"); };
  if (std::ranges::none_of(request.Headers, namesType)) AddHeader("Content-Type: application/octet-stream");
}

void Exchange::Sign(const HttpCredentials& credentials) {
  // Region eu-west-1 and service s3 give aws:amz:eu-west-1:s3. libcurl copies the string, so the
  // temporary may go.
  Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", credentials.Region, credentials.Service).c_str());
  Set(CURLOPT_USERNAME, credentials.KeyId.c_str());
  Set(CURLOPT_PASSWORD, credentials.Secret.c_str());
  AddHeader("x-amz-content-sha256: " + Sha256(m_transfer->Request.Body));
  if (!credentials.SessionToken.empty()) AddHeader("x-amz-security-token: " + credentials.SessionToken);
}

void Exchange::AddHeader(const std::string& line) { m_headers = curl_slist_append(m_headers, line.c_str()); }

std::size_t Exchange::OnBody(char* bytes, std::size_t, std::size_t count, Exchange* self) {
  // An answer of exactly MaxResponseBytes still passes. Checking before appending keeps m_body
  // within the limit.
  if (self->m_body.size() + count > self->m_transfer->Request.MaxResponseBytes) return CURL_WRITEFUNC_ERROR;
  self->m_body.append(bytes, count);
  return count;
}

int Exchange::OnProgress(Exchange* self, curl_off_t receiveTotal, curl_off_t received, curl_off_t sendTotal,
                         curl_off_t sent) {
  self->m_transfer->SetProgress({sent, sendTotal, received, receiveTotal});
  return 0;
}

void Exchange::Finish(CURLcode result) {
  if (result != CURLE_OK) {
    const HttpFailure failure = FailureOf(result);
    return m_transfer->Fail(failure,
                            failure == HttpFailure::TooLarge ? "The answer is too large" : curl_easy_strerror(result));
  }
  // A status such as 404 also comes with CURLE_OK and is passed on as a response, not as one of
  // the failures above.
  long status = 0;
  curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.Status = static_cast<int>(status), .Body = std::move(m_body)};
  // After redirects, only the headers of the final answer count.
  constexpr int kLastRequest = -1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(m_handle, CURLH_HEADER, kLastRequest, header))) {
    response.Headers[ToLower(header->name)] = header->value;
  }
  m_transfer->Finish(std::move(response));
}

}  // namespace qv
