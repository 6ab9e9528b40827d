// A real web server on loopback (CMake target test_server). It serves what the test gives it, keeps what is PUT to
// it as an object store would, answers 404 to the rest, and records every request.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class TestServer {
 public:
  enum class Scheme { Http, Https };

  struct Reply {
    std::string Body;
    int Status = 200;
    std::map<std::string, std::string> Headers;
    bool Hang = false;      // no answer for as long as the server lives
    bool CutShort = false;  // the connection drops halfway through the body
  };

  struct Request {
    std::string Method;
    std::string Target;                          // path and query, still escaped
    std::map<std::string, std::string> Headers;  // names in lower case
    std::string Body;
  };

  explicit TestServer(Scheme scheme = Scheme::Http);
  ~TestServer();

  // `path` starts with '/' and is not escaped. The reply holds for every method.
  void Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = "/") const;
  std::vector<Request> Requests() const;
  // Of an HTTPS server: self-signed, for 127.0.0.1, as PEM.
  std::string Certificate() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace qv
