/*
 * Runs HttpClient against a local TestServer and checks both the answers that come back and the
 * requests the server recorded. Send only starts a request; its handler runs during a later
 * Update, so Fetch calls Update until the answer is there. Signed requests are checked by working
 * out the signature a second time from what the server received. The rest covers a folder mounted
 * in place of a host, and which addresses count as this machine.
 */
#include "engine/net/http_client.h"

#include <sodium.h>
#include <thread>

#include "engine/core/text.h"
#include "engine/net/url.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace qv {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Hex(std::string_view bytes) {
  std::string hex;
  // Unsigned, so that bytes from 0x80 up give two hex digits and no minus sign.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string Sha256Hex(std::string_view text) {
  std::string hash(crypto_hash_sha256_BYTES, 0);
  crypto_hash_sha256(reinterpret_cast<unsigned char*>(hash.data()), Bytes(text), text.size());
  return Hex(hash);
}

// Returns raw bytes, since a result may be the key of the next call. The state functions are used
// because libsodium's one-call form takes keys of one fixed length.
std::string Hmac(std::string_view key, std::string_view text) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
  crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
  std::string mac(crypto_auth_hmacsha256_BYTES, 0);
  crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(mac.data()));
  return mac;
}

// What a store works out from the request it received, to compare with the one sent.
std::string ExpectedAuthorization(const TestServer::Request& request, const HttpCredentials& credentials) {
  // Signed headers are listed in alphabetical order, so content-type comes before host. It is
  // expected for PUT, the method that carries a body here.
  const std::string names = fmt::format("{}host;x-amz-content-sha256;x-amz-date;x-amz-security-token",
                                        request.Method == "PUT" ? "content-type;" : "");
  // The empty line stands for the query, so this holds for targets without one.
  std::string canonical = fmt::format("{}\n{}\n\n", request.Method, request.Target);
  for (const std::string_view name : Split(names, ';')) {
    // A header that the client did not send makes at() throw, which fails the test.
    canonical += fmt::format("{}:{}\n", name, request.Headers.at(std::string(name)));
  }
  canonical += fmt::format("\n{}\n{}", names, Sha256Hex(request.Body));

  const std::string time = request.Headers.at("x-amz-date");
  const std::string scope = fmt::format("{}/{}/s3/aws4_request", time.substr(0, 8), credentials.Region);
  std::string key = "AWS4" + credentials.Secret;
  // Derives the signing key step by step: "AWS4" and the secret key the day, that result keys the
  // region, then "s3", then "aws4_request". The scope holds just these four parts, in this order.
  for (const std::string_view part : Split(scope, '/')) key = Hmac(key, part);
  const std::string signature =
      Hmac(key, fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", time, scope, Sha256Hex(canonical)));
  return fmt::format("AWS4-HMAC-SHA256 Credential={}/{}, SignedHeaders={}, Signature={}", credentials.KeyId, scope,
                     names, Hex(signature));
}

class Http : public testing::Test {
 protected:
  HttpResponse Fetch(HttpRequest request, HttpClient::ProgressHandler onProgress = {}) {
    std::optional<HttpResponse> answer;
    m_client.Send(
        std::move(request), [&](const HttpResponse& response) { answer = response; }, std::move(onProgress));
    EXPECT_FALSE(answer) << "answered inside Send";
    // The loop has no time limit of its own: it relies on each request ending in an answer,
    // failures included.
    while (!answer) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      m_client.Update();
    }
    // Holds for every answer fetched here: Ok and an error text exclude each other, and one of
    // them is present.
    EXPECT_EQ(answer->Ok(), answer->Error.empty());
    return *answer;
  }

  // Members are destroyed in reverse order, so the client is gone before the server it talks to.
  TestServer m_server;
  HttpClient m_client;
  TempFolder m_folder;
};

TEST_F(Http, GivesStatusHeadersBodyAndProgress) {
  // The zero byte near the end shows that the body is carried by its length, 300,002 bytes, and
  // not up to a terminator.
  const std::string body = std::string(300'000, 'a') + '\0' + "z";
  m_server.Serve("/file", {body, 200, {{"Date", "today"}}});
  HttpProgress last;
  const HttpResponse response = Fetch({m_server.Url("/file")}, [&](const HttpProgress& progress) { last = progress; });
  EXPECT_EQ(response.Body, body);
  EXPECT_EQ(response.Header("DATE"), "today");
  EXPECT_EQ(last, (HttpProgress{.Received = std::ssize(body), .ReceiveTotal = std::ssize(body)}));

  const HttpResponse missing = Fetch({m_server.Url("/other"), HttpMethod::Post, {"X-Mark: 1"}, "a=1"});
  EXPECT_EQ(missing.Status, 404);
  // A 404 is still a complete answer: the status tells of it, while Failure is kept for requests
  // that got none.
  EXPECT_EQ(missing.Failure, HttpFailure::None);
  EXPECT_EQ(m_server.Requests().back().Body, "a=1");
  EXPECT_EQ(m_server.Requests().back().Headers.at("x-mark"), "1");
}

TEST_F(Http, EveryFailureEndsInAnAnswerThatSaysWhich) {
  m_server.Serve("/slow", {.Hang = true});
  m_server.Serve("/large", {std::string(101, 'a')});
  m_server.Serve("/cut", {.Body = std::string(100, 'a'), .CutShort = true});
  m_server.Serve("/plain", {"", 302, {{"Location", "http://example.invalid/"}}});
  m_server.Serve("/local", {"", 302, {{"Location", "file:///etc/hostname"}}});
  // The body of 101 bytes is one over its limit. Names under .invalid do not resolve, so Refused
  // instead of Unreachable shows that plain HTTP to another host is turned down by rule, both when
  // asked for directly and when a redirect leads there.
  const std::vector<std::pair<HttpRequest, HttpFailure>> cases = {
      {{.Url = m_server.Url("/slow"), .TimeoutSeconds = 0.05f}, HttpFailure::TimedOut},
      {{.Url = m_server.Url("/large"), .MaxResponseBytes = 100}, HttpFailure::TooLarge},
      {{m_server.Url("/cut")}, HttpFailure::Broken},
      {{"http://127.0.0.1:1/"}, HttpFailure::Unreachable},
      {{m_server.Url("/plain")}, HttpFailure::Refused},
      {{m_server.Url("/local")}, HttpFailure::Refused},
      {{"http://example.invalid/"}, HttpFailure::Refused},
      {{"file:///etc/hostname"}, HttpFailure::Refused},
      {{""}, HttpFailure::Refused},
  };
  for (const auto& [request, failure] : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.Failure, failure) << request.Url << ": " << response.Error;
    EXPECT_FALSE(response.Ok()) << request.Url;
  }
}

TEST_F(Http, ChecksTheCertificateAndItsName) {
  TestServer secure(TestServer::Scheme::Https);
  secure.Serve("/", {"secret"});
  m_server.Serve("/moved", {"", 301, {{"Location", secure.Url()}}});
  // Nothing vouches for the server's certificate until TrustOnly is given it below.
  EXPECT_EQ(Fetch({secure.Url()}).Failure, HttpFailure::Certificate);

  m_folder.Write("authority.pem", secure.Certificate());
  m_client.TrustOnly(m_folder / "authority.pem");
  EXPECT_EQ(Fetch({secure.Url()}).Body, "secret");
  EXPECT_EQ(Fetch({m_server.Url("/moved")}).Body, "secret");
  // The same server under another name: the certificate is trusted by now, but it was not made out
  // for localhost.
  EXPECT_EQ(Fetch({ReplaceAll(secure.Url(), "127.0.0.1", "localhost")}).Failure, HttpFailure::Certificate);
}

TEST_F(Http, SignedRequestsStoreAndFetchAnObject) {
  // The slash and plus in the secret, like the space and plus in the object's name, would come out
  // wrong if escaped at the wrong step.
  const HttpCredentials credentials{"north-1", "key", "se/cr+et", "token"};
  const std::string url = m_server.Url("/saves/" + EscapeUrlPart("a b+c.dat"));
  // The length is given because the text has a zero byte inside.
  const std::string save("sa\0ve", 5);
  EXPECT_EQ(Fetch({.Url = url, .Method = HttpMethod::Head, .Credentials = credentials}).Status, 404);
  EXPECT_TRUE(Fetch({.Url = url, .Method = HttpMethod::Put, .Body = save, .Credentials = credentials}).Ok());
  EXPECT_EQ(Fetch({.Url = url, .Credentials = credentials}).Body, save);

  ASSERT_EQ(m_server.Requests().size(), 3u);
  for (const TestServer::Request& request : m_server.Requests()) {
    EXPECT_EQ(request.Headers.at("authorization"), ExpectedAuthorization(request, credentials)) << request.Method;
  }
}

TEST_F(Http, AHangingRequestHoldsNothingUpAndCanBeCancelled) {
  m_server.Serve("/slow", {.Hang = true});
  const auto never = [](const HttpResponse&) { ADD_FAILURE() << "a cancelled request was answered"; };
  const HttpClient::RequestId slow = m_client.Send({m_server.Url("/slow")}, never);
  EXPECT_EQ(Fetch({m_server.Url("/quick")}).Status, 404);
  m_client.Cancel(slow);
  // Cancelling a request that is already gone must do nothing.
  m_client.Cancel(slow);

  // Both are finished at once; the first one's handler cancels the second.
  m_client.Send({""}, [&](const HttpResponse&) { m_client.CancelAll(); });
  m_client.Send({""}, never);
  // One Update has both answers to deliver, and the first handler empties the list while it is
  // being worked through.
  m_client.Update();
  EXPECT_EQ(m_client.PendingCount(), 0u);
}

TEST_F(Http, AMountedFolderAnswersLikeAHostAndCannotBeLeft) {
  m_folder.Write("service/Mail/a b.txt", "mail");
  m_folder.Write("private.txt", "private");
  m_client.Mount(kBundledServiceUrl, m_folder / "service");
  const std::string base(kBundledServiceUrl);
  EXPECT_EQ(Fetch({base + "Mail/a%20b.txt?fresh=1"}).Body, "mail");
  // A second slash after the base changes nothing, and HEAD reports the file's 4 bytes without
  // sending them.
  EXPECT_EQ(Fetch({base + "/Mail/a%20b.txt", HttpMethod::Head}).Header("Content-Length"), "4");
  EXPECT_EQ(Fetch({base + "Mail/a%20b.txt", HttpMethod::Put}).Status, 405);
  const std::string absolute = m_folder / "private.txt";
  // The private file does exist beside the mounted folder, so 404 means the way out was closed,
  // whether by "..", by its escaped form or by an absolute path, which would replace the folder
  // when the two are joined.
  for (const char* path : {"", "Mail", "none", "../private.txt", "Mail/%2E%2E/%2E%2E/private.txt", absolute.c_str()}) {
    EXPECT_EQ(Fetch({base + path}).Status, 404) << path;
  }
}

TEST(Url, OnlyThisMachineCountsAsLoopback) {
  for (const char* url : {"http://localhost:80/", "HTTP://127.8.0.1", "http://[::1]:9/a"}) {
    EXPECT_EQ(ClassifyUrl(url), UrlKind::LoopbackHttp) << url;
  }
  // In turn: a name that merely begins like the address, a user name before the @, a number just
  // outside the block, and a # that ends the host before "@localhost".
  for (const char* url : {"http://127.0.0.1.evil.invalid/", "http://localhost@evil.invalid/", "http://128.0.0.1/",
                          "http://evil.invalid#@localhost"}) {
    EXPECT_EQ(ClassifyUrl(url), UrlKind::RemoteHttp) << url;
  }
}

}  // namespace
}  // namespace qv
