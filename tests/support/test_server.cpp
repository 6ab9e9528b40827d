/*
 * Runs an HTTP or HTTPS server on a loopback port, on its own thread, and records what it is
 * asked. A path given to Serve gets that reply; other paths work as a small store, where PUT keeps
 * a body and later requests get it back or a 404. Handlers and the test's thread share the State,
 * whose mutex guards the replies, objects and requests.
 */
#include "support/test_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <future>

namespace qv {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using SignedCertificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* kHost = "127.0.0.1";

// Subject and issuer are the same name and the key signs itself, so a client must be given this
// certificate to accept it. Signing comes last because the signature covers the fields set before
// it.
SignedCertificate SelfSigned(EVP_PKEY* key) {
  constexpr long kDay = 24 * 60 * 60;
  SignedCertificate certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

std::string ToPem(X509* certificate) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(memory.get(), certificate);
  char* text = nullptr;
  // The text points into the BIO's own memory and has no terminator, so it is copied by length
  // before the BIO is freed.
  const long length = BIO_get_mem_data(memory.get(), &text);
  return std::string(text, length);
}

}  // namespace

struct TestServer::State {
  std::unique_ptr<httplib::Server> Server;
  std::string BaseUrl;
  std::string Certificate;
  std::thread Listener;
  std::promise<void> Closing;
  // Initialised from Closing, so it must be declared after it. Being shared, it lets several
  // hanging handlers wait at once.
  std::shared_future<void> Closed = Closing.get_future();

  std::mutex Mutex;
  std::map<std::string, Reply> Replies;
  std::map<std::string, std::string> Objects;
  std::vector<Request> Requests;

  // Replies and objects are looked up by path, without the query, while the record keeps the whole
  // target: "/a?x=1" is recorded so but answered as "/a". A served reply wins even over PUT, whose
  // body is then not stored.
  Reply Receive(const httplib::Request& request) {
    const std::scoped_lock lock(Mutex);
    Request& seen = Requests.emplace_back(Request{request.method, request.target, {}, request.body});
    for (const auto& [name, value] : request.headers) {
      std::string lowered = name;
      std::ranges::transform(name, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
      seen.Headers[lowered] = value;
    }
    if (Replies.contains(request.path)) return Replies[request.path];
    if (request.method == "PUT") {
      Objects[request.path] = request.body;
      return {};
    }
    return Objects.contains(request.path) ? Reply{Objects[request.path]} : Reply{.Status = 404};
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = Receive(request);
    // Receive has released the mutex by now, so a hanging reply does not block other requests or
    // Requests().
    if (reply.Hang) Closed.wait();
    response.status = reply.Status;
    response.headers.insert(reply.Headers.begin(), reply.Headers.end());
    response.set_header("Connection", "close");  // an idle connection would hold up the server's end
    if (!reply.CutShort) return response.set_content(reply.Body, "application/octet-stream");
    // The full length is announced but half is sent: of 10 bytes, 5 arrive before false ends the
    // transfer. The body is captured by copy because the provider runs after Answer has returned.
    const auto writeHalf = [body = reply.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    };
    response.set_content_provider(reply.Body.size(), "application/octet-stream", writeHalf);
  }
};

TestServer::TestServer(Scheme scheme) : m_state(std::make_unique<State>()) {
  State& state = *m_state;
  if (scheme == Scheme::Https) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const SignedCertificate certificate = SelfSigned(key.get());
    state.Certificate = ToPem(certificate.get());
    state.Server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  } else {
    state.Server = std::make_unique<httplib::Server>();
  }
  const httplib::Server::Handler answer = std::bind_front(&State::Answer, &state);
  state.Server->Get(".*", answer).Post(".*", answer).Put(".*", answer).set_keep_alive_max_count(1);
  // Binding before the thread starts makes the port known for BaseUrl, and a failure throws while
  // there is no thread to join.
  const int port = state.Server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on loopback");
  state.BaseUrl = std::string(scheme == Scheme::Https ? "https://" : "http://") + kHost + ":" + std::to_string(port);
  state.Listener = std::thread([&state] { state.Server->listen_after_bind(); });
  // Stopping a server that has not started yet does nothing.
  while (!state.Server->is_running()) std::this_thread::yield();
}

// Hanging handlers are released first, as the listener cannot finish while they wait. The join
// must precede the State's destruction, since the thread and handlers use it by plain pointer.
TestServer::~TestServer() {
  m_state->Closing.set_value();
  m_state->Server->stop();
  m_state->Listener.join();
}

void TestServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(m_state->Mutex);
  m_state->Replies[path] = std::move(reply);
}

std::string TestServer::Url(const std::string& path) const { return m_state->BaseUrl + path; }

std::vector<TestServer::Request> TestServer::Requests() const {
  const std::scoped_lock lock(m_state->Mutex);
  return m_state->Requests;
}

// Empty for plain HTTP. It needs no lock, being set before the listener starts and not changed
// afterwards.
std::string TestServer::Certificate() const { return m_state->Certificate; }

}  // namespace qv
