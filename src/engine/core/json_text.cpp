// JSON to and from text: the one place that uses the JSON library.
#include <fmt/core.h>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace qv {
namespace {

using LibraryJson = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 96;

// Hands the text to the parser while showing us how far it has read.
struct WatchedCursor {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* At;
  const char** LastRead;

  reference operator*() const { return *(*LastRead = At); }
  WatchedCursor& operator++() {
    ++At;
    return *this;
  }
  bool operator==(const WatchedCursor& other) const { return At == other.At; }
};

// The library's code for a number that no double holds.
constexpr int kNumberOverflow = 406;

}  // namespace

// A number beyond any double is written as null, as there is no text for it that a reader would take.
class JsonWriter {
 public:
  static LibraryJson ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return std::get<double>(json.m_value);
    if (json.IsString()) return json.AsString();
    LibraryJson result;
    if (json.IsArray()) {
      result = LibraryJson::array();
      for (const Json& item : json.Items()) result.push_back(ToLibrary(item));
    } else if (json.IsObject()) {
      result = LibraryJson::object();
      for (const auto& [key, value] : json.Members()) result[key] = ToLibrary(value);
    }
    return result;
  }
};

// Builds a Json from the parser's notices, stamping each value with its line.
//
// A number too large for a double (1e999, or 400 digits) is kept as an infinite one, which every reader of a number
// refuses: so in a record it costs only its own member, not the document. The library stops at such a number, so its
// text is read again with the number written as a zero of the same length, and that zero stands for it.
class JsonReader final : public LibraryJson::json_sax_t {
 public:
  JsonReader(std::string_view text, std::string_view source)
      : m_text(text), m_source(std::make_shared<const std::string>(source)) {}

  Json Read() {
    while (!ReadOnce()) {
    }
    return std::move(m_root);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override {
    if (m_nextBeyond < m_beyond.size() && m_lastRead >= m_text.data() + m_beyond[m_nextBeyond].Start) {
      value = m_beyond[m_nextBeyond++].Negative ? -kInfinity : kInfinity;
    }
    return Add(value);
  }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    m_key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t end, const std::string& token, const LibraryJson::exception& error) override {
    if (error.id == kNumberOverflow && StandIn(end, token)) return false;
    const std::string_view message = error.what();
    const std::size_t reason = message.find(": ");
    Stamped({}).Fail(reason == message.npos ? message : message.substr(reason + 2));
  }

 private:
  static constexpr double kInfinity = std::numeric_limits<double>::infinity();

  // Where a number beyond a double was, in the text as it is read again.
  struct Beyond {
    std::size_t Start;
    bool Negative;
  };

  // False when the text is to be read again.
  bool ReadOnce() {
    m_lastRead = m_counted = m_text.data();
    m_line = 1;
    m_root = {};
    m_open.clear();
    m_nextBeyond = 0;
    m_readAgain = false;
    LibraryJson::sax_parse(WatchedCursor{m_text.data(), &m_lastRead},
                           WatchedCursor{m_text.data() + m_text.size(), &m_lastRead}, this,
                           LibraryJson::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return !m_readAgain;
  }

  // The number `token` ends at `end`. Its stand-in, "0e000…", is as long, so every line and place stays as it was.
  bool StandIn(std::size_t end, const std::string& token) {
    if (end < token.size() || end > m_text.size() || token.size() < 3) return false;
    const std::size_t start = end - token.size();
    if (m_text.substr(start, token.size()) != token) return false;
    if (m_copy.empty()) m_copy = m_text;
    m_copy.replace(start, token.size(), token.size(), '0');
    m_copy[start + 1] = 'e';
    m_text = m_copy;
    // Each is met past those already stood in for.
    m_beyond.push_back({.Start = start, .Negative = token.front() == '-'});
    m_readAgain = true;
    return true;
  }

  Json Stamped(Json value) {
    m_line += static_cast<int>(std::count(m_counted, m_lastRead, '\n'));
    m_counted = m_lastRead;
    value.m_source = m_source;
    value.m_line = m_line;
    return value;
  }

  Json* Add(Json value) {
    value = Stamped(std::move(value));
    if (m_open.empty()) return &(m_root = std::move(value));
    Json& parent = *m_open.back();
    return parent.IsArray() ? &parent.Push(std::move(value)) : &parent.Set(m_key, std::move(value));
  }

  bool Open(Json container) {
    m_open.push_back(Add(std::move(container)));
    if (m_open.size() > kMaxDepth) m_open.back()->Fail("nested too deeply");
    return true;
  }

  bool Close() {
    m_open.pop_back();
    return true;
  }

  std::string_view m_text;
  std::string m_copy;  // the text with its stand-ins, once there is one
  std::vector<Beyond> m_beyond;
  std::size_t m_nextBeyond = 0;
  bool m_readAgain = false;
  std::shared_ptr<const std::string> m_source;
  const char* m_lastRead = m_text.data();
  const char* m_counted = m_text.data();
  int m_line = 1;
  Json m_root;
  std::vector<Json*> m_open;
  std::string m_key;
};

Json Json::Parse(std::string_view text, std::string_view source) { return JsonReader(text, source).Read(); }

std::string Json::Dump(int indent) const {
  return JsonWriter::ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, LibraryJson::error_handler_t::replace);
}

}  // namespace qv
