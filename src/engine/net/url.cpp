/*
 * Escapes and unescapes parts of an address, and sorts whole addresses by scheme and host, with
 * libcurl doing the parsing. Strings that libcurl allocates pass through TakeCurlString, which
 * copies and then frees them.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/text.h"

namespace qv {
namespace {

std::string TakeCurlString(char* text, std::size_t length) {
  std::string result(text, length);
  curl_free(text);
  return result;
}

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // A part that the address lacks reads as empty.
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  return TakeCurlString(text, std::string_view(text).size());
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  // libcurl gives an IPv6 host with its brackets.
  return ToLower(host) == "localhost" || host == "[::1]";
}

}  // namespace

std::string EscapeUrlPart(std::string_view text) {
  // To libcurl a length of 0 means "measure up to the terminator", which a string_view need not
  // have.
  if (text.empty()) return {};
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  return TakeCurlString(escaped, std::string_view(escaped).size());
}

std::string UnescapeUrlPart(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  char* plain = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
  // The length comes from libcurl because %00 decodes to a zero byte, where measuring would stop.
  return TakeCurlString(plain, length);
}

// Uses the parser that will make the request, so that the two cannot disagree about the host.
UrlKind ClassifyUrl(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return UrlKind::Other;
  const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  if (scheme == "https") return UrlKind::Https;
  if (scheme != "http") return UrlKind::Other;
  return IsLoopback(PartOf(parsed.get(), CURLUPART_HOST)) ? UrlKind::LoopbackHttp : UrlKind::RemoteHttp;
}

}  // namespace qv
