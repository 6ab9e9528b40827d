#include "game/online/picture_cache.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/work_aside.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "framework/net/web_request_component.h"
#include "game/online/online_support.h"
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

namespace {

// A picture is weighed by the sides its header claims before it is unpacked: 14000 x 14000 would take 750 MB.
Bitmap DecodeWeighed(std::string_view bytes, std::string_view source) {
  if (bytes.size() > kMaxPictureBytes) throw DataError(fmt::format("{} is too large", source));
  const std::optional<std::array<int, 2>> sides = Bitmap::SidesOf(bytes);
  if (!sides) throw DataError(fmt::format("{}: not a PNG or JPEG picture whose header tells its size", source));
  const auto [width, height] = *sides;
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    throw DataError(fmt::format("{} is {}x{}, larger than a picture may be", source, width, height));
  }
  return Bitmap::Decode(bytes, source);
}

SpritePtr SpriteOf(Bitmap picture) { return Sprite::Of(std::make_shared<Texture>(std::move(picture))); }

// Addresses whose pictures were refused, a line each, so that no later run pays for them again.
std::filesystem::path RefusedList() { return DataFolder() / "RefusedPictures.txt"; }

bool WasRefused(std::string_view address) {
  if (!LookAt(RefusedList()).IsFile()) return false;
  try {
    return ("\n" + ReadFile(RefusedList())).find(fmt::format("\n{}\n", address)) != std::string::npos;
  } catch (const DataError&) {
    return false;
  }
}

void Refuse(std::string_view address) {
  try {
    const std::string list = LookAt(RefusedList()).IsFile() ? ReadFile(RefusedList()) : std::string();
    WriteFile(RefusedList(), fmt::format("{}{}\n", list, address));
  } catch (const DataError& error) {
    Log::Warning("The refusal of the picture at {} is not kept: {}", address, error.what());
  }
}

}  // namespace

SpritePtr DecodePicture(std::string_view bytes, std::string_view source) {
  return SpriteOf(DecodeWeighed(bytes, source));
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

// The picture is unpacked on a thread of its own, so that no frame of play waits for it.
Routine FetchPicture(std::string address, std::filesystem::path file, std::string_view failure,
                     std::function<void(SpritePtr, bool kept)> take, std::source_location caller) {
  const std::optional<std::string> from = PictureAddress(address);
  if (!from) co_return Log::Warning("A picture at {} is not fetched: only the service, HTTPS or this machine", address);
  if (WasRefused(*from)) co_return Log::Info("The picture at {} was refused before and is not fetched", *from);
  const WebRequest request = MyGameEntry::WebRequest->Send({.Url = *from, .MaxResponseBytes = kMaxPictureBytes});
  while (!request.IsDone()) co_await NextFrame();
  const HttpResponse& response = request.Response();
  if (!response.Ok()) co_return Log::Warning("The picture at {} did not arrive: {}", *from, response.Error);
  WorkAside<Bitmap> decoding([bytes = response.Body, source = *from] { return DecodeWeighed(bytes, source); });
  while (!decoding.IsDone()) co_await NextFrame();
  SpritePtr sprite;
  try {
    sprite = SpriteOf(decoding.Take());
  } catch (const std::exception& error) {
    Refuse(*from);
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
