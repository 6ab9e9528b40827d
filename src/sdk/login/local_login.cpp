/*
 * Answers login requests on the spot, from a marker file and a profile worked out from the device
 * id, so the Pending values are already done when returned. InitLogin must come before Login,
 * which is refused otherwise; the other calls look only at the marker. That file is what carries a
 * login over to the next run.
 */
#include "sdk/login/local_login.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "sdk/device/tokens.h"

namespace qv {
namespace {

AccessToken NewToken() {
  return {.kid = "local",
          .accessToken = RandomToken(),
          .tokenType = "mac",
          .macKey = RandomToken(),
          .macAlgorithm = "none"};
}

}  // namespace

LocalLogin::LocalLogin(const std::filesystem::path& dataFolder, const std::string& deviceId)
    : m_marker(dataFolder / "logged-in") {
  // The same device id gives the same account on each run. The prefix keeps the account id
  // different from a plain fingerprint of the device id.
  m_profile.openid = m_profile.unionid = Fingerprint("account of " + deviceId);
  m_profile.name = "Wanderer " + m_profile.openid.substr(0, 4);
  m_profile.avatar = std::string(kBundledServiceUrl) + "Avatar.png";
}

bool LocalLogin::IsLoggedIn() const { return LookAt(m_marker).IsFile(); }

Pending<AccessToken> LocalLogin::Login() {
  Pending<AccessToken> token;
  if (!m_initialised) {
    token.Reject(LoginError(LoginErrorCode::NotInitialised, "the login was not initialised"));
    return token;
  }
  try {
    // Written before the token is handed out, so a login that could not be remembered is reported
    // as an error.
    WriteFile(m_marker, "");
    token.Resolve(NewToken());
  } catch (const DataError& error) {
    token.Reject(LoginError(LoginErrorCode::Undefined, error.what()));
  }
  return token;
}

Pending<std::optional<AccessToken>> LocalLogin::GetAccessToken() {
  return Pending<std::optional<AccessToken>>::Of(IsLoggedIn() ? std::optional(NewToken()) : std::nullopt);
}

Pending<std::optional<LoginProfile>> LocalLogin::FetchProfile() {
  return Pending<std::optional<LoginProfile>>::Of(IsLoggedIn() ? std::optional(m_profile) : std::nullopt);
}

void LocalLogin::Logout() {
  try {
    RemoveFile(m_marker);
  } catch (const DataError& error) {
    Log::Warning("The account stays logged in: {}", error.what());
  }
}

}  // namespace qv
