#include "game/savedata/save_file.h"

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/text.h"
#include "game/savedata/game_data.h"

namespace qv {
namespace {

constexpr std::string_view kHeader = "\x47\x46\x53";
constexpr std::uint8_t kFormatVersion = 0;
constexpr int kBitsPerByte = 7;
constexpr int kMaxVarintBytes = 5;
constexpr std::uint8_t kValueBits = 0x7f;
constexpr std::uint8_t kMoreFollows = 0x80;

void WriteVarint(std::string& bytes, std::size_t value) {
  for (; value > kValueBits; value >>= kBitsPerByte) bytes += static_cast<char>((value & kValueBits) | kMoreFollows);
  bytes += static_cast<char>(value);
}

void WriteText(std::string& bytes, std::string_view text) {
  WriteVarint(bytes, text.size());
  bytes += text;
}

// No count or length in the file is believed beyond the bytes that are really there.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

  std::string_view Take(std::size_t count) {
    if (count > m_rest.size()) throw DataError("The file ends too early.");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

  // An unsigned 32-bit number: five bytes hold 35 bits, and a writer never sets the top three.
  std::uint32_t Varint() {
    std::uint64_t value = 0;
    for (int i = 0; i < kMaxVarintBytes; ++i) {
      const std::uint8_t byte = Byte();
      value |= static_cast<std::uint64_t>(byte & kValueBits) << (i * kBitsPerByte);
      if (byte & kMoreFollows) continue;
      if (value > std::numeric_limits<std::uint32_t>::max()) throw DataError("A number is above 4294967295.");
      return static_cast<std::uint32_t>(value);
    }
    throw DataError("A number is longer than five bytes.");
  }

  std::string_view Text() { return Take(Varint()); }

  bool AtEnd() const { return m_rest.empty(); }

 private:
  std::string_view m_rest;
};

using Entry = std::pair<std::string_view, std::string_view>;

void ReadEntries(ByteReader& reader, std::vector<Entry>& read) {
  std::set<std::string_view> names;
  for (std::uint32_t left = reader.Varint(); left > 0; --left) {
    const std::string_view name = reader.Text();
    const std::string_view value = reader.Text();
    if (!names.insert(name).second) throw DataError(fmt::format("The name '{}' occurs twice.", name));
    read.emplace_back(name, value);
  }
  // Bytes after the last entry are a file that was cut or written over, not one that is whole.
  if (!reader.AtEnd()) throw DataError("Bytes follow the last entry.");
}

// Whole UTF-8. A name is a word: no control character, nor the quotes and braces that the records around it are
// made of.
bool IsWholeText(std::string_view text, bool isName) {
  constexpr std::u32string_view kNotInNames = U"\"{}";
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t before = text.size();
    const char32_t codePoint = TakeCodePoint(text);
    const bool isShortest = before - text.size() == 1 || codePoint >= 0x80;
    if ((codePoint == 0xfffd && lead != 0xef) || !isShortest) return false;
    if (isName && (codePoint < 0x20 || kNotInNames.find(codePoint) != kNotInNames.npos)) return false;
  }
  return true;
}

// A damaged file is found to be so only where the reader runs out of step, after entries that it read from the
// wrong places. The writer puts whole texts in bytewise order of their names, so the entries that came before the
// fault are those before the first that could not have been written so: the rest are not the game's, and nothing
// that the game would write is lost with them, as the damaged file is kept whole.
void KeepWhatCameBefore(const std::vector<Entry>& read, SettingMap& entries) {
  std::string_view last;
  for (const auto& [name, value] : read) {
    const bool follows = (entries.empty() || last < name) && IsWholeText(name, true) && IsWholeText(value, false);
    if (!follows) return;
    entries.emplace(name, value);
    last = name;
  }
}

}  // namespace

std::string EncodeSaveFile(const SettingMap& entries) {
  std::string bytes(kHeader);
  bytes += static_cast<char>(kFormatVersion);
  WriteVarint(bytes, entries.size());
  for (const auto& [name, value] : entries) {
    WriteText(bytes, name);
    WriteText(bytes, value);
  }
  return bytes;
}

void DecodeSaveFile(std::string_view bytes, SettingMap& entries) {
  entries.clear();
  ByteReader reader(bytes);
  if (const std::string_view found = reader.Take(kHeader.size()); found != kHeader) {
    throw DataError(fmt::format("Header is invalid, need '{0}{1}{2}', current '{3}{4}{5}'.", kHeader[0], kHeader[1],
                                kHeader[2], found[0], found[1], found[2]));
  }
  if (const int version = reader.Byte(); version != kFormatVersion) {
    throw DataError(fmt::format("Deserialize callback '{0}' is not exist.", version));
  }
  std::vector<Entry> read;
  try {
    ReadEntries(reader, read);
  } catch (const DataError&) {
    KeepWhatCameBefore(read, entries);
    throw;
  }
  for (const auto& [name, value] : read) entries.emplace(name, value);
}

bool IsSoundSaveFile(std::string_view bytes) {
  try {
    SettingMap entries;
    DecodeSaveFile(bytes, entries);
    if (const auto stored = entries.find(GameData::kSettingName); stored != entries.end()) {
      GameData record;
      FromJson(Json::Parse(stored->second), record);
    }
    return true;
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace qv
