/*
 * Breaks text with tags into measured lines. Build reads the text into characters with widths,
 * fills one paragraph at a time up to the width limit, evens out a short last line and places the
 * characters along their lines. Abridge instead copies lines from another layout and ends the cut
 * ones in an ellipsis. Lines are index ranges into the character list, which has to be complete
 * before they are added. Whenever a layout is redone its revision goes up, by which its users
 * notice the change.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/text.h"
#include "engine/ui/text/font.h"

namespace qv {
namespace {

// A frame fitted to a text's own width must hold it in spite of rounding.
constexpr float kWidthTolerance = 0.05f;

constexpr char32_t kEllipsis = U'…';

constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）》」』】〕〉〗］｝”’…％,.;:?!)]}%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【〔〈〖［｛“‘([{";

bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFFEF) || c >= 0x20000; }
bool IsAmong(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }

// A space stays with the word before it, so a run of spaces breaks only after its last. A hyphen
// holds on to a digit that follows, which keeps -5 and 10-20 whole, while well-known may break
// after its hyphen.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  const bool afterHyphen = before == '-' && !(after >= '0' && after <= '9');
  return before == ' ' || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

// A letter, a digit or an ideograph, rather than a space or a mark.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  const bool punctuation = (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F);
  return !punctuation && !IsAmong(c, kNeverStartsLine) && !IsAmong(c, kNeverEndsLine);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Works on a copy and moves the text on only after a whole tag with a valid colour, so a malformed
// one stays and is read as plain characters.
std::optional<Color> TakeColorTag(std::string_view& text) {
  std::string_view rest = text;
  if (!TakePrefix(rest, "<color=")) return std::nullopt;
  const std::size_t close = rest.find('>');
  if (close == rest.npos) return std::nullopt;
  const std::optional<Color> color = Color::Parse(rest.substr(0, close));
  if (color) text = rest.substr(close + 1);
  return color;
}

// Takes one tag off the front of the text, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors, bool& bold) {
  if (const std::optional<Color> color = TakeColorTag(text)) {
    openColors.push_back(*color);
  } else if (TakePrefix(text, "</color>")) {
    if (!openColors.empty()) openColors.pop_back();
  } else if (TakePrefix(text, "<b>")) {
    bold = true;
  } else if (TakePrefix(text, "</b>")) {
    // Bold is a switch, not a count: one closing tag ends it, however many were opened. Colours
    // nest, as they are kept on a stack.
    bold = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void TextLayout::Build(Font& font, std::string_view text, const Options& options) {
  // Even an empty text gets one line, so having no lines means that nothing was built yet.
  if (!m_lines.empty() && text == m_text && options == m_options) return;
  m_text = text;
  m_options = options;
  ++m_revision;
  ReadCharacters(font);
  BreakLines();
}

float TextLayout::LineStep() const { return m_options.Size * Font::kLineHeight * m_options.LineSpacing; }

void TextLayout::ReadCharacters(Font& font) {
  m_characters.clear();
  m_openColors.clear();
  bool inBoldTag = false;
  for (std::string_view rest = m_text; !rest.empty();) {
    if (m_options.Tags && rest.front() == '<' && TakeTag(rest, m_openColors, inBoldTag)) continue;
    Character character{.CodePoint = TakeCodePoint(rest), .Bold = m_options.Bold || inBoldTag};
    if (character.CodePoint == '\t') character.CodePoint = ' ';
    // Tabs have become spaces by now and so survive. Of the control characters only the newline is
    // kept, because Fill ends a paragraph at it.
    const bool isControl = character.CodePoint < ' ';
    if (isControl && character.CodePoint != '\n') continue;
    if (!m_openColors.empty()) character.Tint = m_openColors.back();
    // In ems, like the advance: a character of 0.5 at size 20 is 10 wide, and 10.72 in bold.
    const float boldExtra = character.Bold ? Font::kBoldWidening : 0;
    if (!isControl) character.Width = (font.Advance(character.CodePoint) + boldExtra) * m_options.Size;
    m_characters.push_back(character);
  }
}

void TextLayout::BreakLines() {
  m_lines.clear();
  m_size = {};
  m_splitsWords = false;
  std::size_t begin = 0;
  // Runs once even for an empty text, which gives it an empty line. A newline at the very end of a
  // text opens no further line.
  do {
    Paragraph paragraph = Fill(begin, m_options.MaxWidth);
    Balance(paragraph);
    m_splitsWords = m_splitsWords || paragraph.SplitsWords;
    for (const std::size_t end : paragraph.Ends) {
      AddLine(begin, end);
      begin = end;
    }
  } while (begin < m_characters.size());
  MeasureHeight();
}

TextLayout::Paragraph TextLayout::Fill(std::size_t begin, float maxWidth) const {
  Paragraph paragraph{.Begin = begin};
  for (bool ended = false; !ended;) {
    // Takes at least one character while there are any left, however narrow the width, so the loop
    // comes to an end.
    const Break line = EndOfLine(begin, maxWidth);
    paragraph.Ends.push_back(line.End);
    paragraph.SplitsWords = paragraph.SplitsWords || line.SplitsWord;
    // The end is tested first, since an empty text has no character before it to look at.
    ended = line.End == m_characters.size() || m_characters[line.End - 1].CodePoint == '\n';
    begin = line.End;
  }
  return paragraph;
}

// Filled line by line, a paragraph may leave a word or two alone on its last line. Its lines are then filled again to
// the narrowest width that takes them in as many, which evens them out and gives the last line its share; where that
// is not enough, the line above gives the last one as few of its words as it needs.
void TextLayout::Balance(Paragraph& paragraph) const {
  if (!std::isfinite(m_options.MaxWidth) || !EndsAlone(paragraph)) return;
  Paragraph best = paragraph;
  const auto keeps = [&](const Paragraph& trial) {
    return trial.Ends.size() == paragraph.Ends.size() && trial.SplitsWords == paragraph.SplitsWords;
  };
  // The lines change only where an edge of a character crosses the width, so a hair's difference is close enough.
  for (float wide = m_options.MaxWidth, narrow = 0; wide - narrow > kWidthTolerance;) {
    // Only a trial that keeps the number of lines and splits no differently becomes the best. From
    // a width of 400, thirteen halvings bring the gap below the tolerance.
    const float middle = (wide + narrow) / 2;
    Paragraph trial = Fill(paragraph.Begin, middle);
    if (keeps(trial)) {
      wide = middle;
      best = std::move(trial);
    } else {
      narrow = middle;
    }
  }
  if (!EndsAlone(best)) {
    paragraph = std::move(best);
    return;
  }

  // A reference, so moving it changes best itself and EndsAlone sees the new break.
  std::size_t& lastBreak = best.Ends[best.Ends.size() - 2];
  const std::size_t above = best.Ends.size() > 2 ? best.Ends[best.Ends.size() - 3] : best.Begin;
  float width = 0;
  for (std::size_t i = best.Ends.back(); i > lastBreak; --i) {
    if (width > 0 || m_characters[i - 1].CodePoint > ' ') width += m_characters[i - 1].Width;
  }
  // Pulls characters down from the line above, which keeps at least one, and moves the break only
  // to where one is allowed. If the last line would grow too wide, the paragraph stays as it was
  // first filled.
  for (std::size_t i = lastBreak; i > above + 1 && EndsAlone(best);) {
    width += m_characters[--i].Width;
    if (width > m_options.MaxWidth + kWidthTolerance) return;
    if (m_characters[i].CodePoint > ' ' && MayBreakBetween(m_characters[i - 1].CodePoint, m_characters[i].CodePoint)) {
      lastBreak = i;
    }
  }
  if (!EndsAlone(best)) paragraph = std::move(best);
}

// Its last line, under another, holds one word, or no more than two letters or ideographs besides its marks.
bool TextLayout::EndsAlone(const Paragraph& paragraph) const {
  const std::size_t count = paragraph.Ends.size();
  if (count < 2) return false;
  const std::size_t begin = paragraph.Ends[count - 2];
  int letters = 0;
  bool breaks = false;
  for (std::size_t i = begin; i < paragraph.Ends.back(); ++i) {
    const char32_t codePoint = m_characters[i].CodePoint;
    if (IsWordCharacter(codePoint)) ++letters;
    if (i > begin && codePoint > ' ' && MayBreakBetween(m_characters[i - 1].CodePoint, codePoint)) breaks = true;
  }
  // Two ideographs and a question mark stand alone. The words "of the" do not, with five letters
  // and a break between them.
  return letters <= 2 || !breaks;
}

void TextLayout::MeasureHeight() {
  // Needs at least one line, or the unsigned subtraction would wrap round. Three lines of size 20
  // at a spacing of 1 take 25 + 2 * 25 = 75.
  m_size.y = m_options.Size * Font::kLineHeight + LineStep() * static_cast<float>(m_lines.size() - 1);
}

// The source must be another layout that has been built: this one is emptied before the source is
// read, and the clamp below needs at least one source line.
void TextLayout::Abridge(Font& font, const TextLayout& source, std::size_t lines, float maxWidth) {
  m_text = source.m_text;
  m_options = source.m_options;
  m_splitsWords = source.m_splitsWords;
  ++m_revision;
  m_characters.clear();
  m_lines.clear();
  m_size = {};
  const std::size_t kept = std::clamp<std::size_t>(lines, 1, source.m_lines.size());
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (std::size_t row = 0; row < kept; ++row) {
    const Line& line = source.m_lines[row];
    const std::size_t begin = m_characters.size();
    const auto from = source.m_characters.begin();
    // When lines are left out, the last one kept ends in an ellipsis even if it fits the width.
    const bool othersFollow = row + 1 == kept && kept < source.m_lines.size();
    if (!othersFollow && line.Width <= maxWidth + kWidthTolerance) {
      m_characters.insert(m_characters.end(), from + line.Begin, from + line.End);
      spans.emplace_back(begin, m_characters.size());
      continue;
    }
    // Room for the widest ellipsis, a bold one; it takes the look of the letter before it.
    const float ellipsisWidth = (font.Advance(kEllipsis) + Font::kBoldWidening) * m_options.Size;
    std::size_t end = line.Begin;
    // The ellipsis is paid for first. With 100 of width and 20 set aside for it, eight letters of
    // 10 each go in.
    for (float width = ellipsisWidth; end < line.End && width + from[end].Width <= maxWidth + kWidthTolerance;) {
      width += from[end++].Width;
    }
    while (end > line.Begin && from[end - 1].CodePoint <= ' ') --end;
    Character ellipsis{.CodePoint = kEllipsis, .Bold = m_options.Bold};
    if (end > line.Begin) ellipsis = {.CodePoint = kEllipsis, .Tint = from[end - 1].Tint, .Bold = from[end - 1].Bold};
    ellipsis.Width = (font.Advance(kEllipsis) + (ellipsis.Bold ? Font::kBoldWidening : 0)) * m_options.Size;
    m_characters.insert(m_characters.end(), from + line.Begin, from + end);
    m_characters.push_back(ellipsis);
    spans.emplace_back(begin, m_characters.size());
  }
  // Waits until all characters are in, because AddLine takes a line that ends at the last
  // character for the text's last one and counts its closing spaces.
  for (const auto& [begin, end] : spans) AddLine(begin, end);
  MeasureHeight();
}

TextLayout::Break TextLayout::EndOfLine(std::size_t begin, float maxWidth) const {
  std::size_t lastBreak = begin;
  float width = 0;
  for (std::size_t i = begin; i < m_characters.size(); ++i) {
    const char32_t codePoint = m_characters[i].CodePoint;
    if (codePoint == '\n') return {i + 1};
    // Noted before the overflow test, so the character that overflows can itself start the next
    // line.
    if (i > begin && MayBreakBetween(m_characters[i - 1].CodePoint, codePoint)) lastBreak = i;
    width += m_characters[i].Width;
    // Spaces may hang over the edge, and a line's first character is taken however wide it is. At
    // 10 a character and a width of 50, "abc defg" overflows at the e and breaks before the d.
    const bool overflows = width > maxWidth + kWidthTolerance && codePoint != ' ' && i > begin;
    if (!overflows) continue;
    if (lastBreak > begin) return {lastBreak};
    // A word cut in two still starts no line with a closing mark.
    std::size_t cut = i;
    while (cut > begin + 1 && IsAmong(m_characters[cut].CodePoint, kNeverStartsLine)) --cut;
    return {cut, true};
  }
  return {m_characters.size()};
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  const bool isLast = end == m_characters.size();
  Line line{begin, end};
  float x = 0;
  for (Character& character : std::span(m_characters).subspan(begin, end - begin)) {
    character.X = x;
    x += character.Width;
    // Closing spaces do not count towards the width, except on the last line: "abc " at 10 a
    // character measures 30 in the middle of a text and 40 at its end.
    if (isLast || character.CodePoint > ' ') line.Width = x;
  }
  m_size.x = std::max(m_size.x, line.Width);
  m_lines.push_back(line);
}

}  // namespace qv
