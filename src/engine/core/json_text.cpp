// JSON to and from text: the one place that uses the JSON library.
#include <fmt/core.h>
#include <algorithm>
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

LibraryJson ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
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

}  // namespace

// Builds a Json from the parser's notices, stamping each value with its line.
class JsonReader final : public LibraryJson::json_sax_t {
 public:
  JsonReader(std::string_view text, std::string_view source)
      : m_text(text), m_source(std::make_shared<const std::string>(source)) {}

  Json Read() {
    LibraryJson::sax_parse(WatchedCursor{m_text.data(), &m_lastRead},
                           WatchedCursor{m_text.data() + m_text.size(), &m_lastRead}, this,
                           LibraryJson::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(m_root);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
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
  bool parse_error(std::size_t, const std::string&, const LibraryJson::exception& error) override {
    const std::string_view message = error.what();
    const std::size_t reason = message.find(": ");
    Stamped({}).Fail(reason == message.npos ? message : message.substr(reason + 2));
  }

 private:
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
  return ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, LibraryJson::error_handler_t::replace);
}

}  // namespace qv
