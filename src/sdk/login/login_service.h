// The store's account login.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/fields.h"
#include "sdk/pending.h"

namespace qv {

QV_ENUM(LoginRegion, Domestic, International);

QV_ENUM(LoginErrorCode, Undefined = 80000, NotInitialised = 80001, BindingCancelled = 80002, BindingError = 80003,
        InvalidLoginState = 80004, Kicked = 80007, BridgeExecution = 80080, LoginCancelled = 80081);

class LoginError : public std::runtime_error {
 public:
  LoginError(LoginErrorCode code, const std::string& message) : std::runtime_error(message), Code(code) {}

  LoginErrorCode Code;
};

// A credential: never logged, shown or saved.
struct AccessToken {
  std::string kid;
  std::string accessToken;
  std::string tokenType;
  std::string macKey;
  std::string macAlgorithm;

  void Describe(Fields& fields);
};

struct LoginProfile {
  std::string name;
  std::string avatar;  // the address of a picture
  std::string openid;
  std::string unionid;

  void Describe(Fields& fields);
};

class LoginService {
 public:
  struct Backend {
    std::string ClientID;
    std::string ClientToken;
    std::string ServerURL;
    LoginRegion Region{};
  };
  struct Look {
    std::string ClientID;
    bool IsDomestic = false;
    bool RoundCorners = false;
  };

  virtual ~LoginService() = default;

  virtual void Bootstrap(const Backend& backend) = 0;
  virtual void InitLogin(const Look& look) = 0;

  // Runs the store's login flow. Fails with a LoginError.
  virtual Pending<AccessToken> Login() = 0;
  // The token of an earlier login, if that still holds.
  virtual Pending<std::optional<AccessToken>> GetAccessToken() = 0;
  virtual Pending<std::optional<LoginProfile>> FetchProfile() = 0;
  virtual void Logout() = 0;
};

}  // namespace qv
