#include "engine/input/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace qv {
namespace {

// Takes over a string that SDL allocated.
std::string Adopt(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
  return text ? text : "";
}

// Addresses come from remote files, and the system's opener would also run a file or another scheme's handler.
bool IsWebAddress(std::string_view address) {
  const bool hasWebScheme = address.starts_with("https://") || address.starts_with("http://");
  const auto isSpaceOrControl = [](unsigned char byte) { return byte <= ' '; };
  return hasWebScheme && std::ranges::none_of(address, isSpaceOrControl);
}

}  // namespace

const std::filesystem::path& Desktop::DataFolder() {
  std::filesystem::path& folder = m_options.DataFolder;
  if (folder.empty()) folder = Adopt(SDL_GetPrefPath("", "Quorvane"));
  try {
    MakeFolders(folder);
  } catch (const DataError& error) {
    Log::Error("Cannot create the data folder: {}", error.what());
  }
  return folder;
}

std::string Desktop::Clipboard() const { return m_options.UseSystem ? Adopt(SDL_GetClipboardText()) : m_clipboard; }

void Desktop::SetClipboard(const std::string& text) {
  m_clipboard = text;
  if (m_options.UseSystem && SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

bool Desktop::HasNetwork() const {
  if (!m_options.UseSystem) return m_hasNetwork;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

bool Desktop::OpenAddress(const std::string& address) {
  if (!IsWebAddress(address)) {
    Log::Warning("Refused to open '{}': not a web address", address);
    return false;
  }
  if (m_options.UseSystem && SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open '{}': {}", address, SDL_GetError());
    return false;
  }
  m_openedAddresses.push_back(address);
  return true;
}

}  // namespace qv
