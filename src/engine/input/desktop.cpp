#include "engine/input/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>
#include <vector>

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

// Whether the folder could stand there: the nearest of it and the folders above it that is there at all is a folder.
// What cannot even be looked at is left to the making of the folder, which tells why.
bool CanHoldFolder(const std::filesystem::path& folder) {
  for (std::filesystem::path place = folder; place.has_relative_path(); place = place.parent_path()) {
    const FileLook look = LookAt(place);
    if (look.IsMissing()) continue;
    return look.Type == std::filesystem::file_type::directory || look.Type == std::filesystem::file_type::none;
  }
  return true;
}

// The system's usual places, best first: below the home that the environment names, or else the one that the account
// has. A home named relative to nothing is none: it would put the files wherever the game happened to be started. Nor
// is one that is a file, or has a file where the folder's way goes: nothing could be kept there all the run.
std::vector<std::filesystem::path> UsualDataFolders() {
  std::vector<std::filesystem::path> usual;
  const std::pair<const char*, const char*> homes[] = {{"XDG_DATA_HOME", ""}, {"HOME", ".local/share"}};
  for (const auto& [variable, below] : homes) {
    if (const char* home = std::getenv(variable)) usual.push_back(std::filesystem::path(home) / below / "Quorvane/");
  }
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) {
    usual.push_back(std::filesystem::path(account->pw_dir) / ".local/share/Quorvane/");
  }
  std::erase_if(usual,
                [](const std::filesystem::path& folder) { return !folder.is_absolute() || !CanHoldFolder(folder); });
  return usual;
}

// The first of the usual places that can be made (one where the player may not write is passed over, and the log says
// where the files go instead), or none.
std::filesystem::path MakeUsualDataFolder() {
  std::string refused;
  for (const std::filesystem::path& folder : UsualDataFolders()) {
    try {
      MakeFolders(folder);
    } catch (const DataError& error) {
      refused += fmt::format("{}{}", refused.empty() ? "" : "; ", error.what());
      continue;
    }
    if (!refused.empty()) Log::Warning("Cannot create the data folder ({}), so it is {}.", refused, folder.string());
    return folder;
  }
  if (!refused.empty()) Log::Warning("Cannot create the data folder: {}", refused);
  return {};
}

}  // namespace

Desktop::~Desktop() {
  std::error_code ignored;
  if (m_runOnly) std::filesystem::remove_all(m_options.DataFolder, ignored);
}

const std::filesystem::path& Desktop::DataFolder() {
  std::filesystem::path& folder = m_options.DataFolder;
  if (!m_madeFolder && folder.empty()) folder = MakeUsualDataFolder();
  if (!m_madeFolder && folder.empty()) {
    // With no home at all nothing can outlast the run, but the game still runs with its files about it.
    std::string runOnly = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
    if (mkdtemp(runOnly.data())) folder = runOnly;
    m_runOnly = !folder.empty();
    Log::Error("There is no home for the data folder that can be written, so nothing is kept after this run.");
  }
  try {
    MakeFolders(folder);
  } catch (const DataError& error) {
    Log::Error("Cannot create the data folder: {}", error.what());
  }
  m_madeFolder = true;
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
