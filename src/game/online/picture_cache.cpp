#include "game/online/picture_cache.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "framework/net/web_request_component.h"
#include "game/services/utilities/stack_trace.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/service_address.h"

namespace qv::online {
namespace {

// A mail picture is shown at most at half the design size; a larger one is somebody's mistake or an attack.
constexpr std::size_t kMaxPictureBytes = 4 << 20;
constexpr int kMaxPictureSide = 2048;

}  // namespace

std::optional<std::string> PictureAddress(std::string_view address) {
  if (address.empty()) return std::nullopt;
  const std::string whole = ServiceAddress::Of(address);
  if (whole.starts_with(kBundledServiceUrl)) return whole;
  const UrlKind kind = ClassifyUrl(whole);
  if (kind == UrlKind::Https || kind == UrlKind::LoopbackHttp) return whole;
  return std::nullopt;
}

SpritePtr DecodePicture(std::string_view bytes, std::string_view source) {
  if (bytes.size() > kMaxPictureBytes) throw DataError(fmt::format("{} is too large", source));
  Bitmap picture = Bitmap::Decode(bytes, source);
  if (picture.Width() > kMaxPictureSide || picture.Height() > kMaxPictureSide) {
    throw DataError(
        fmt::format("{} is {}x{}, larger than a picture may be", source, picture.Width(), picture.Height()));
  }
  return Sprite::Of(std::make_shared<Texture>(std::move(picture)));
}

SpritePtr LoadPicture(const std::filesystem::path& file, std::string_view failure, std::string_view traceHeading,
                      std::source_location caller) {
  try {
    return DecodePicture(ReadFile(file), file.string());
  } catch (const std::exception& error) {
    Log::Error("{}{}{}{}", failure, error.what(), traceHeading, StackTrace(caller));
    return nullptr;
  }
}

Routine FetchPicture(std::string address, std::filesystem::path file, std::string_view failure,
                     std::function<void(SpritePtr, bool kept)> take, std::source_location caller) {
  const std::optional<std::string> from = PictureAddress(address);
  if (!from) co_return Log::Warning("A picture at {} is not fetched: only the service, HTTPS or this machine", address);
  const WebRequest request = MyGameEntry::WebRequest->Send({.Url = *from, .MaxResponseBytes = kMaxPictureBytes});
  while (!request.IsDone()) co_await NextFrame();
  const HttpResponse& response = request.Response();
  if (!response.Ok()) co_return Log::Warning("The picture at {} did not arrive: {}", *from, response.Error);
  SpritePtr sprite;
  try {
    sprite = DecodePicture(response.Body, *from);
  } catch (const std::exception& error) {
    co_return Log::Error("{}{}\n堆栈跟踪：\n{}", failure, error.what(), StackTrace(caller));
  }
  // A picture that cannot be kept is still shown, and fetched again by the next run.
  bool kept = true;
  try {
    WriteFile(file, response.Body);
  } catch (const DataError& error) {
    Log::Warning("The picture from {} is not kept: {}", *from, error.what());
    kept = false;
  }
  take(std::move(sprite), kept);
}

}  // namespace qv::online
