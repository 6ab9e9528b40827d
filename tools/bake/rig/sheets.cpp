/*
 * Lays rendered frames out on contact sheets. A frame is flattened into a picture over the
 * backdrop, a clip becomes a labelled row of pictures, and albums spread the rows over pages, one
 * album for each source file and another for clips that hit. Close-ups and the line-up skip the
 * albums and put single frames side by side. Wherever pictures share a row, their areas are joined
 * first, as each needs the common height.
 */
#include "bake/rig/sheets.h"

#include "bake/atlas/contact_sheet.h"
#include "bake/rig/character_assets.h"

namespace qv::bake::rig {
namespace {

// As dark as the game's backgrounds, which a character must stand out from.
constexpr Color kBackdrop = Color::Rgb(0x30304e);
constexpr Color kGroundLine = Color::Rgb(0x55597e);
constexpr Color kHitBox = Color::Rgb(0xff4060);
constexpr Color kBodyBox = Color::Rgb(0x50e080);
constexpr int kSheetWidth = 900;
constexpr int kPixelsPerSheet = 230'000;
constexpr size_t kCloseUps = 6;

PixelArea AreaOf(const Frame& frame) {
  PixelArea area;
  // Counts in a point just below the ground, so that the ground line has room even under a frame
  // that floats or is blank.
  area.Include(Vec2(0, -1));
  // The hit box counts whether or not it will be outlined, so a clip's pictures have the same size
  // on both kinds of sheet.
  for (const PixelArea& each : {frame.Figure.Area, frame.Background.Area, frame.Foreground.Area, frame.Hit}) {
    area.Include(each);
  }
  return area;
}

// A frame over the backdrop. Its heights are those of `row`, so that the frames of a row share a ground line.
class Picture {
 public:
  // The bitmap is sized from the area, so the area must stay declared before it. The width is the
  // frame's own.
  Picture(const Frame& frame, const PixelArea& row)
      : m_area{{AreaOf(frame).Low.x, row.Low.y}, {AreaOf(frame).High.x, row.High.y}},
        m_bitmap(m_area.Size().x, m_area.Size().y, kBackdrop.ToPixel()) {
    // A box one pixel high is all edge, so this draws a full line. The layers follow from back to
    // front and cover it.
    Outline({{m_area.Low.x, -1}, {m_area.High.x, 0}}, kGroundLine);
    for (const Cutout* layer : {&frame.Background, &frame.Figure, &frame.Foreground}) {
      layer->Area.ForEach([&](IVec2 pixel) { Lay(pixel, layer->At(pixel)); });
    }
  }

  void Outline(const PixelArea& box, Color color) {
    box.ForEach([&](IVec2 pixel) {
      if (!box.Grown(-1).Contains(pixel)) Lay(pixel, color);
    });
  }

  // Moves the bitmap out, so the picture is spent afterwards.
  Bitmap Take() { return std::move(m_bitmap); }

 private:
  void Lay(IVec2 pixel, Color color) {
    // The body's box is not part of the frame's area and may reach beyond it.
    if (!m_area.Contains(pixel)) return;
    // Bitmap rows run downward and the area's upper bound is exclusive: with a bound of 50, height
    // 49 lands in row 0.
    Pixel& under = m_bitmap.At(pixel.x - m_area.Low.x, m_area.High.y - 1 - pixel.y);
    under = Lerp(Color::From(under), color.WithAlpha(1), color.a).ToPixel();
  }

  PixelArea m_area;
  Bitmap m_bitmap;
};

void AddClip(ContactSheet& sheet, const Rig& rig, const RenderedClip& clip, bool withBoxes) {
  PixelArea row;
  float seconds = 0;
  for (const Frame& frame : clip.Frames) {
    row.Include(AreaOf(frame));
    seconds += frame.Seconds;
  }
  sheet.BeginRow(fmt::format("{} {:.2f}s", clip.Source->Name, seconds));
  const IVec2 body(rig.BodySize * kPixelsPerUnit);
  for (size_t index = 0; index < clip.Frames.size(); ++index) {
    const Frame& frame = clip.Frames[index];
    Picture picture(frame, row);
    std::string label = std::to_string(index + 1);
    if (withBoxes) {
      picture.Outline({{-body.x / 2, 0}, {body.x / 2, body.y}}, kBodyBox);
      picture.Outline(frame.Hit, kHitBox);
      for (const FrameEvent& event : frame.Events) label += " " + event.Name;
    }
    sheet.Add(picture.Take(), label);
  }
}

// Sheets that each fit a screen.
class Album {
 public:
  // Never splits a clip. With 150,000 pixels on the page, a clip of 100,000 would pass the limit,
  // so it opens a new page and the count restarts at 100,000. A clip that is too large by itself
  // still gets a page. The reference holds until the next page is added.
  ContactSheet& PageFor(const RenderedClip& clip) {
    int pixels = 0;
    for (const Frame& frame : clip.Frames) pixels += AreaOf(frame).Size().x * AreaOf(frame).Size().y;
    m_pixels += pixels;
    if (m_pages.empty() || m_pixels > kPixelsPerSheet) {
      m_pages.emplace_back(kSheetWidth, 2, kBackdrop);
      m_pixels = pixels;
    }
    return m_pages.back();
  }

  void Write(Job& job, const std::string& name) const {
    for (size_t page = 0; page < m_pages.size(); ++page) {
      // The first page keeps the plain name, and the next ends in -2.
      job.WriteSheet(page == 0 ? name : fmt::format("{}-{}", name, page + 1), m_pages[page].Draw());
    }
  }

 private:
  std::vector<ContactSheet> m_pages;
  int m_pixels = 0;
};

bool Hits(const RenderedClip& clip) {
  return std::ranges::any_of(clip.Frames, [](const Frame& frame) { return !frame.Hit.Empty(); });
}

void AddPortraits(ContactSheet& sheet, const std::vector<std::pair<std::string, Frame>>& portraits) {
  PixelArea row;
  for (const auto& [label, frame] : portraits) row.Include(AreaOf(frame));
  for (const auto& [label, frame] : portraits) sheet.Add(Picture(frame, row).Take(), label);
}

void WriteCloseUp(Job& job, const Rig& rig, std::span<const RenderedClip> clips) {
  std::vector<std::pair<std::string, Frame>> portraits;
  // Spreads the choice over the clips without passing the limit: 20 clips give a stride of 4 and
  // five portraits, 11 give 2 and six.
  const size_t stride = clips.size() / kCloseUps + 1;
  for (size_t index = 0; index < clips.size(); index += stride) {
    const std::vector<Frame>& frames = clips[index].Frames;
    // A frame a third of the way in, such as the fourth of ten. The clip must have at least one.
    portraits.emplace_back(clips[index].Source->Name, frames[frames.size() / 3]);
  }
  ContactSheet sheet(kSheetWidth / 3, 5, kBackdrop);
  AddPortraits(sheet, portraits);
  job.WriteSheet(rig.Name + "-close", sheet.Draw());
}

}  // namespace

void WriteCharacterSheets(Job& job, const Rig& rig, std::span<const RenderedClip> clips) {
  std::map<std::string, Album> albums;
  for (const RenderedClip& clip : clips) {
    const std::string& place = clip.Source->Place;
    // Cuts the place at its last colon to leave the file's path. Clips from the rig file itself go
    // under the rig's name, and others add their file's stem.
    const std::filesystem::path file = place.substr(0, place.rfind(':'));
    const std::string name = file.extension() == ".rig" ? rig.Name : rig.Name + "-" + file.stem().string();
    AddClip(albums[name].PageFor(clip), rig, clip, false);
    if (Hits(clip)) AddClip(albums[name + "-hits"].PageFor(clip), rig, clip, true);
  }
  for (const auto& [name, album] : albums) album.Write(job, name);
  if (!clips.empty()) WriteCloseUp(job, rig, clips);
}

void WriteLineUp(Job& job, std::span<const Rig> rigs) {
  std::vector<std::pair<std::string, Frame>> portraits;
  for (const Rig& rig : rigs) {
    // The first clip stands in where there is no Idle, so a rig without clips has nothing to show.
    if (rig.Clips.empty()) continue;
    const auto idle = std::ranges::find(rig.Clips, "Idle", &Clip::Name);
    for (const Skin& skin : AllSkins(rig)) {
      const RenderedClip clip = ClipRenderer(rig, skin).Render(idle == rig.Clips.end() ? rig.Clips[0] : *idle);
      portraits.emplace_back(skin.Name, clip.Frames[0]);
    }
  }
  ContactSheet sheet(kSheetWidth * 2 / 3, 3, kBackdrop);
  AddPortraits(sheet, portraits);
  job.WriteSheet("line-up", sheet.Draw());
}

}  // namespace qv::bake::rig
