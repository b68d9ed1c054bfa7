// The window's contents: a 640 x 432 drawing plane under an 80 x 24 text grid.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.hpp"

namespace tavro::platform {

struct Point {
  int x = 0;
  int y = 0;
};

enum class LineStyle { kSolid, kDashed };

// A picture loaded from a BMP file, as 0xRRGGBB pixels.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

class Files;

// Loads a BMP file of the folder. A missing file raises error 63; a file that is not a
// readable BMP raises 1003.
Picture LoadBmp(const Files& files, const std::string& name);
// The picture a BMP file's bytes hold; raises 1003 when they are not a BMP it can draw, and
// never reads outside them. It makes no pixel before CheckedBmpSize has passed the file,
// and then exactly width x height of them.
Picture DecodeBmp(std::string_view bytes);

struct PictureSize {
  int width = 0;
  int height = 0;
};
// The size a BMP file's header claims, once it is found within the caps (a side of 16,384,
// 2048 x 1536 pixels in all) and within what the file holds (an uncompressed picture's rows
// all in the file; a run-length one no larger than two-byte runs filling the rest of the
// file could paint, 255 pixels each); raises 1003 otherwise.
PictureSize CheckedBmpSize(std::string_view bytes);

// One text written on the grid or drawn on the plane, for shots and transcripts.
struct PlaneText {
  int x, y, mx, my, colour;
  std::string text;
};

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 432;
  static constexpr int kColumns = 80;
  static constexpr int kRows = 24;
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 18;

  // The 16 drawing colours and the 8 text colours, as 0xRRGGBB.
  static const std::array<std::uint32_t, 16> kDrawingColours;
  static const std::array<std::uint32_t, 8> kTextColours;

  explicit Screen(const Font& font);

  // Clears both layers to black, forgets the plane texts and puts the cursor at (0, 0).
  void Clear();

  // Text grid. Texts are UTF-8; a character that is one byte in cp932 takes one column, else two.
  void Locate(int column, int row);
  int CursorColumn() const { return cursor_column_; }
  int CursorRow() const { return cursor_row_; }
  void SetTextColour(int colour);
  int TextColour() const { return text_colour_; }
  // Writes at the cursor in the current text colour; advances the cursor; clipped at column 79.
  void Print(std::string_view text);

  // Drawing plane; everything is clipped to the plane.
  void DrawText(int x, int y, int mx, int my, int colour, std::string_view text);
  void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::kSolid);
  void Box(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);
  void Polygon(std::span<const Point> points, int outline, int fill);
  void SetPoint(int x, int y, int colour);
  void DrawPicture(const Picture& picture, int x1, int y1, int x2, int y2);

  // Inspection.
  std::uint32_t PlanePixel(int x, int y) const;  // the plane alone, 0xRRGGBB
  std::uint32_t Pixel(int x, int y) const;       // as a person sees it: grid over plane
  int DrawingColourAt(int x, int y) const;       // palette index of Pixel, or -1
  std::string GridRow(int row) const;            // UTF-8, trailing blanks cut
  int GridColourAt(int column, int row) const;   // text colour of the cell, -1 when blank
  const std::vector<PlaneText>& PlaneTexts() const { return plane_texts_; }
  std::vector<std::uint32_t> Composite() const;  // kWidth * kHeight pixels
  void WritePng(const std::string& path) const;
  // Grid rows, "--", then the plane texts as "x y mx my colour text".
  std::string ShotText() const;

  // Every grid write calls this with "row column colour text" (the part that fits), every
  // plane text with "@ x y mx my colour text": a run's transcript.
  using TextListener = std::function<void(const std::string& line)>;
  void SetTextListener(TextListener listener) { listener_ = std::move(listener); }

  // Raised on every change, so a window backend knows when to show it again.
  bool TakeDirty();

 private:
  struct Cell {
    std::uint32_t code_point = 0;  // 0 = blank
    int colour = 7;
    bool continuation = false;     // right half of a full-width character
    bool operator==(const Cell&) const = default;
  };

  void BreakPair(int column);
  // A character's glyph as it is painted: never wider than the columns the character takes.
  // A glyph placed in the columns its character takes: a narrow glyph of a double-byte
  // character (arrows, the minus sign) stands in the middle of its two columns.
  struct Strokes {
    const Font::Glyph* glyph;
    int width;  // pixels of the character's columns, which the glyph may paint
    int shift;  // where the glyph's first column stands in them
    bool At(int gx, int gy) const {
      const int fx = gx - shift;
      return gx >= 0 && gx < width && fx >= 0 && fx < glyph->width && gy >= 0 && gy < 16 &&
             ((glyph->rows[static_cast<std::size_t>(gy)] >> (glyph->width - 1 - fx)) & 1);
    }
  };
  Strokes StrokesOf(std::uint32_t cp) const;
  bool GridStroke(int x, int y, std::uint32_t& colour) const;
  void Plot(int x, int y, std::uint32_t rgb);
  void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb);
  // Notes the tiles of a rectangle of the plane (inside it, corners included) as drawn on.
  void MarkDrawn(int x1, int y1, int x2, int y2);
  // Blackens the part of a rectangle of the plane (inside it) that lies on drawn tiles.
  void BlackenDrawnTiles(int x1, int y1, int x2, int y2);

  // The plane's 16 x 16 tiles drawn on since the last Clear: a Clear blanks only those, as
  // the rest is still black (the labyrinth clears the window twice for each command). Bit c
  // of a tile row stands for tile column c, so marking a drawing is one OR a tile row.
  static constexpr int kTileSize = 16;
  static constexpr int kTileColumns = kWidth / kTileSize;
  static constexpr int kTileRows = kHeight / kTileSize;
  static_assert(kTileColumns <= 64);
  // The bits of the tile columns that pixel columns x1-x2 (inside the plane) lie in.
  static std::uint64_t TileColumns(int x1, int x2);

  // A pointer, so that a screen can be put back whole from a copy.
  const Font* font_;
  // The strokes of the one-byte characters, worked out when first drawn: the floor map
  // draws hundreds of letters a picture.
  mutable std::array<Strokes, 128> ascii_strokes_{};
  std::vector<std::uint32_t> plane_;
  std::array<std::uint64_t, kTileRows> drawn_tiles_{};
  std::array<Cell, kColumns * kRows> grid_{};
  std::vector<PlaneText> plane_texts_;
  int cursor_column_ = 0;
  int cursor_row_ = 0;
  int text_colour_ = 7;
  bool dirty_ = true;
  TextListener listener_;
};

}  // namespace tavro::platform
