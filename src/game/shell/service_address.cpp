/*
 * Builds the full address of a service file, and tells whether an address needs a network that is
 * missing.
 */
#include "game/shell/service_address.h"

#include "engine/input/desktop.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "framework/framework.h"

namespace qv {

std::string ServiceAddress::Of(std::string_view path) {
  if (path.find("://") != std::string_view::npos) return std::string(path);
  std::string base = Framework::Get().Options().ServiceUrl;
  if (base.empty()) base = kBundledServiceUrl;
  // Without this slash the last folder of the base and the path would run together.
  if (!base.ends_with('/')) base += '/';
  return base.append(path);
}

bool ServiceAddress::IsCutOff(const std::string& address) {
  return ClassifyUrl(address) == UrlKind::Https && !Desktop::Get().HasNetwork();
}

}  // namespace qv
