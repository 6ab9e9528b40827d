#include "framework/resource/version_list.h"

#include <fmt/format.h>
#include <sodium.h>

#include "engine/core/text.h"

namespace qv {
namespace {

bool StaysInsideAssets(std::string_view name) {
  const auto isPlain = [](std::string_view part) { return !part.empty() && part != "." && part != ".."; };
  const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
  return name.starts_with("Assets/") && std::ranges::all_of(Split(name, '/'), isPlain) &&
         std::ranges::none_of(name, isOdd);
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

void VersionList::Resource::Describe(Fields& fields) {
  fields("Name", Name);
  fields("Length", Length);
  fields("Hash", Hash);
  fields("Variant", Variant);
}

bool VersionList::Resource::Matches(std::string_view bytes) const {
  return std::ssize(bytes) == Length && Sha256Hex(bytes) == ToLower(Hash);
}

VersionList VersionList::Parse(std::string_view text) {
  constexpr std::int64_t kLargestResource = 1 << 30;
  VersionList list;
  FromJson(Json::Parse(text, kFileName), list);
  for (const Resource& resource : list.Resources) {
    if (!StaysInsideAssets(resource.Name) || resource.Length < 0 || resource.Length > kLargestResource) {
      throw DataError(fmt::format("{}: the resource '{}' is refused", kFileName, resource.Name));
    }
  }
  return list;
}

int VersionList::HashCodeOf(std::string_view text) {
  return static_cast<int>(std::stoul(Sha256Hex(text).substr(0, 8), nullptr, 16));
}

void VersionList::Describe(Fields& fields) {
  fields("InternalResourceVersion", InternalResourceVersion);
  fields("Resources", Resources);
}

}  // namespace qv
