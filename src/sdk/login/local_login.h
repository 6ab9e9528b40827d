// A login that needs no network: the device has one account, and an empty file remembers that it is logged in.
// Tokens are made afresh when asked for, so no secret is stored.
#pragma once

#include <filesystem>

#include "sdk/login/login_service.h"

namespace qv {

class LocalLogin : public LoginService {
 public:
  LocalLogin(const std::filesystem::path& dataFolder, const std::string& deviceId);

  void Bootstrap(const Backend&) override {}
  void InitLogin(const Look&) override { m_initialised = true; }
  Pending<AccessToken> Login() override;
  Pending<std::optional<AccessToken>> GetAccessToken() override;
  Pending<std::optional<LoginProfile>> FetchProfile() override;
  void Logout() override;

 private:
  bool IsLoggedIn() const;

  std::filesystem::path m_marker;
  LoginProfile m_profile;
  bool m_initialised = false;
};

}  // namespace qv
