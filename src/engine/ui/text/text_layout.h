// Breaks a text into lines and places its characters. Lines break after spaces and hyphens and between Chinese
// characters, but never before a closing or after an opening punctuation mark, and a paragraph whose last line would
// hold a word alone is spread more evenly over as many lines.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv {

class Font;

inline constexpr float kUnboundedWidth = std::numeric_limits<float>::infinity();

class TextLayout {
 public:
  struct Options {
    float Size = 24;
    float MaxWidth = kUnboundedWidth;
    float LineSpacing = 1;
    bool Bold = false;
    // Reads <color=#rrggbb>…</color> and <b>…</b>. Anything else in angle brackets is shown as it stands.
    bool Tags = true;

    bool operator==(const Options&) const = default;
  };

  struct Character {
    char32_t CodePoint = 0;
    float X = 0;  // from the start of its line
    float Width = 0;
    std::optional<Color> Tint;
    bool Bold = false;
  };

  struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;  // without the spaces at which it was broken
  };

  // Costs a comparison when neither the text nor the options have changed.
  void Build(Font& font, std::string_view text, const Options& options);
  // That layout cut down to its first `lines` lines (one at least) and to `maxWidth`: a line that is cut, or the last
  // one kept when others follow, ends in an ellipsis.
  void Abridge(Font& font, const TextLayout& source, std::size_t lines, float maxWidth);

  const std::vector<Character>& Characters() const { return m_characters; }
  const std::vector<Line>& Lines() const { return m_lines; }
  float FontSize() const { return m_options.Size; }
  // From one baseline to the next.
  float LineStep() const;
  // An empty text is one line high.
  Vec2 Size() const { return m_size; }
  // A word was wider than a whole line and had to be cut.
  bool SplitsWords() const { return m_splitsWords; }
  // Changes whenever Build has had work to do.
  int Revision() const { return m_revision; }

 private:
  struct Break {
    std::size_t End = 0;
    bool SplitsWord = false;
  };
  struct Paragraph {
    std::size_t Begin = 0;
    std::vector<std::size_t> Ends;  // of its lines
    bool SplitsWords = false;
  };

  void ReadCharacters(Font& font);
  void BreakLines();
  // Up to the next line break, as many words on each line as it holds.
  Paragraph Fill(std::size_t begin, float maxWidth) const;
  void Balance(Paragraph& paragraph) const;
  bool EndsAlone(const Paragraph& paragraph) const;
  Break EndOfLine(std::size_t begin, float maxWidth) const;
  void AddLine(std::size_t begin, std::size_t end);
  void MeasureHeight();

  std::string m_text;
  Options m_options;
  std::vector<Character> m_characters;
  std::vector<Line> m_lines;
  std::vector<Color> m_openColors;
  Vec2 m_size;
  bool m_splitsWords = false;
  int m_revision = 0;
};

}  // namespace qv
