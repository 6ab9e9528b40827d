/*
 * Lists the fields of the token and of the profile for a Fields object; the token's entries
 * include its secrets.
 */
#include "sdk/login/login_service.h"

namespace qv {

void AccessToken::Describe(Fields& fields) {
  fields("kid", kid);
  fields("accessToken", accessToken);
  fields("tokenType", tokenType);
  fields("macKey", macKey);
  fields("macAlgorithm", macAlgorithm);
}

void LoginProfile::Describe(Fields& fields) {
  fields("name", name);
  fields("avatar", avatar);
  fields("openid", openid);
  fields("unionid", unionid);
}

}  // namespace qv
