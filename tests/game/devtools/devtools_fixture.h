// The real game in a development run, with the hero in the proving ground and the table editors pointed at a copy of
// the authored tables, so that a test can read what they write.
#pragma once

#include <fstream>

#include "engine/ui/controls/input_field.h"
#include "game/devtools/tables/table_source.h"
#include "game/ui/menu_fixture.h"

namespace qv {

class DevtoolsTest : public MenuTest {
 protected:
  static constexpr int kKingCobra = 20001;

  void SetUp() override {
    Options.Framework.Development = true;
    MenuTest::SetUp();
    const auto source = TableSource::Locate("EnemyAttack");
    ASSERT_TRUE(source);
    std::filesystem::copy(source->parent_path(), m_content.Path() / "tables");
    TableSource::SetContentFolder(m_content.Path());
  }
  void TearDown() override {
    TableSource::SetContentFolder(std::nullopt);
    MenuTest::TearDown();
  }

  std::vector<std::string> Lines(std::string_view table) const {
    std::ifstream file(m_content.Path() / "tables" / fmt::format("{}.txt", table));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  void WriteLines(std::string_view table, const std::vector<std::string>& lines) const {
    std::ofstream file(m_content.Path() / "tables" / fmt::format("{}.txt", table), std::ios::trunc);
    for (const std::string& line : lines) file << line << '\n';
  }
  // The line whose id cell is `id`.
  static std::string RowLine(const std::vector<std::string>& lines, int id) {
    const std::string head = fmt::format("\t{}\t", id);
    for (const std::string& line : lines) {
      if (line.starts_with(head)) return line;
    }
    return {};
  }
  // The lines that differ, as "before => after"; both files keep their number of lines.
  static std::vector<std::string> Changes(const std::vector<std::string>& before,
                                          const std::vector<std::string>& after) {
    std::vector<std::string> changes;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
      const std::string a = i < before.size() ? before[i] : "", b = i < after.size() ? after[i] : "";
      if (a != b) changes.push_back(fmt::format("{} => {}", a.substr(0, 12), b.substr(0, 12)));
    }
    return changes;
  }

  static InputField& Field(UIFormId form, std::string_view path) { return Part(form, path).Get<InputField>(); }
  static void Type(UIFormId form, std::string_view path, std::string text) {
    Field(form, path).SetValue(std::move(text));
  }
  static std::string FieldText(UIFormId form, std::string_view path) { return Field(form, path).Value(); }

  TempFolder m_content;
};

}  // namespace qv
