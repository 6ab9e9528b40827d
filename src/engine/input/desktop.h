// What the game asks of the system around it: the clipboard, the browser and a folder for the player's files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace qv {

class Desktop : public Service<Desktop> {
 public:
  struct Options {
    // Empty means the system's usual place for a game's files.
    std::filesystem::path DataFolder;
    // False keeps a clipboard of its own and opens no browser, as tests need.
    bool UseSystem = false;
  };

  explicit Desktop(Options options) : m_options(std::move(options)) {}
  ~Desktop() override;

  // Created on first use, in the first of the usual places where it can be. Without any it is a folder for this run
  // alone, which goes with the desktop.
  const std::filesystem::path& DataFolder();

  std::string Clipboard() const;
  void SetClipboard(const std::string& text);

  // Whether any connection to other machines is up.
  bool HasNetwork() const;
  // Without the system, that is whatever was set here.
  void SetHasNetwork(bool hasNetwork) { m_hasNetwork = hasNetwork; }

  // Shows an http or https address in the browser. Anything else is refused with a warning.
  bool OpenAddress(const std::string& address);
  const std::vector<std::string>& OpenedAddresses() const { return m_openedAddresses; }

 private:
  Options m_options;
  bool m_runOnly = false;
  bool m_madeFolder = false;
  bool m_hasNetwork = true;
  std::string m_clipboard;
  std::vector<std::string> m_openedAddresses;
};

}  // namespace qv
