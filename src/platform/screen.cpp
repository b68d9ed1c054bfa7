// The screen's text grid, its inspection and its text shot; drawing on the plane is in drawing.cpp.
#include "platform/screen.hpp"

#include <algorithm>

#include "platform/cp932.hpp"

namespace tavro::platform {

// Palette index 0-15 to colour; DrawingColourAt maps a seen pixel back to its index.
const std::array<std::uint32_t, 16> Screen::kDrawingColours = {
    0x000000, 0x808080, 0x000080, 0x0000FF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
    0x008000, 0x00FF00, 0x008080, 0x00FFFF, 0x808000, 0xFFFF00, 0xC0C0C0, 0xFFFFFF};

// A cell's colour, 0-7 as SetTextColour clamps it, indexes this table.
const std::array<std::uint32_t, 8> Screen::kTextColours = {
    0x000000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};

namespace {

// A glyph's 16 rows sit in rows 1-16 of the 18-row cell, leaving one row of air above and below.
constexpr int kGlyphTop = 1;

}  // namespace

// The plane starts all black; the grid starts blank through Cell's defaults.
Screen::Screen(const Font& font) : font_(&font), plane_(kWidth * kHeight, 0) {}

void Screen::Clear() {
  // This must run before drawn_tiles_ is zeroed, as it blackens only the tiles still marked as
  // drawn on.
  BlackenDrawnTiles(0, 0, kWidth - 1, kHeight - 1);
  drawn_tiles_.fill(0);
  grid_.fill(Cell{});
  plane_texts_.clear();
  cursor_column_ = 0;
  cursor_row_ = 0;
  dirty_ = true;
}

void Screen::Locate(int column, int row) {
  // A position off the grid is pulled onto it: Locate(100, -3) puts the cursor at column 79, row
  // 0.
  cursor_column_ = std::clamp(column, 0, kColumns - 1);
  cursor_row_ = std::clamp(row, 0, kRows - 1);
}

void Screen::SetTextColour(int colour) { text_colour_ = std::clamp(colour, 0, 7); }

// Writing over either half of a full-width character blanks both halves, so no half is left alone
// in the row.
void Screen::BreakPair(int column) {
  Cell* row = &grid_[static_cast<std::size_t>(cursor_row_ * kColumns)];
  if (row[column].continuation) {
    row[column - 1] = Cell{};
    row[column] = Cell{};
  } else if (row[column].code_point != 0 && column + 1 < kColumns && row[column + 1].continuation) {
    row[column + 1] = Cell{};
  }
}

// A control character prints as a space. A character that does not fit stops the write and leaves
// the cursor at column 80; a two-column character at column 79 gives 79 + 2 > 80.
void Screen::Print(std::string_view text) {
  int start = cursor_column_;
  std::size_t placed = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i;
    std::uint32_t cp = NextCodePoint(text, next);
    if (cp < 0x20) cp = ' ';
    int width = Cp932Width(cp);
    if (cursor_column_ + width > kColumns) {
      cursor_column_ = kColumns;
      break;
    }
    Cell* cell = &grid_[static_cast<std::size_t>(cursor_row_ * kColumns + cursor_column_)];
    // A space is stored as a blank cell, so GridColourAt gives -1 for it.
    const Cell wanted[2] = {cp == ' ' ? Cell{} : Cell{cp, text_colour_, false}, Cell{cp, text_colour_, true}};
    // A text written again over itself changes nothing, so a screen that repeats its texts
    // while it waits is not shown again.
    if (!(cell[0] == wanted[0] && (width == 1 || cell[1] == wanted[1]) &&
          (width == 2 || cursor_column_ + 1 == kColumns || !cell[1].continuation))) {
      for (int k = 0; k < width; ++k) BreakPair(cursor_column_ + k);
      cell[0] = wanted[0];
      if (width == 2) cell[1] = wanted[1];
      dirty_ = true;
    }
    cursor_column_ += width;
    i = next;
    placed = next;
  }
  // `placed` is the bytes written before a stop, so the listener sees only the part that fits.
  if (listener_ && placed > 0) {
    listener_(std::to_string(cursor_row_) + " " + std::to_string(start) + " " +
              std::to_string(text_colour_) + " " + std::string(text.substr(0, placed)));
  }
}

bool Screen::GridStroke(int x, int y, std::uint32_t& colour) const {
  int column = x / kCellWidth;
  int row = y / kCellHeight;
  int lead = column;
  const Cell* cell = &grid_[static_cast<std::size_t>(row * kColumns + column)];
  // A right half is read through its lead cell, and gx is measured from the lead's column.
  if (cell->continuation) {
    --lead;
    --cell;
  }
  if (cell->code_point == 0) return false;
  int gx = x - lead * kCellWidth;
  int gy = y - row * kCellHeight - kGlyphTop;
  // Rows 0 and 17 of the cell are the air around the glyph.
  if (gy < 0 || gy >= 16) return false;
  if (!StrokesOf(cell->code_point).At(gx, gy)) return false;
  colour = kTextColours[static_cast<std::size_t>(cell->colour)];
  return true;
}

Screen::Strokes Screen::StrokesOf(std::uint32_t cp) const {
  const bool ascii = cp < ascii_strokes_.size();
  if (ascii && ascii_strokes_[cp].glyph != nullptr) return ascii_strokes_[cp];
  const Font::Glyph& glyph = font_->GlyphFor(cp);
  const int columns = Cp932Width(cp) * kCellWidth;
  // An 8-pixel glyph in a two-column character gets 16 columns and a shift of (16 - 8) / 2 = 4.
  const Strokes strokes = glyph.width < columns ? Strokes{&glyph, columns, (columns - glyph.width) / 2}
                                                : Strokes{&glyph, columns, 0};
  if (ascii) ascii_strokes_[cp] = strokes;
  return strokes;
}

std::uint32_t Screen::PlanePixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return plane_[static_cast<std::size_t>(y * kWidth + x)];
}

std::uint32_t Screen::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  std::uint32_t colour;
  // The text's strokes cover the plane; between them the plane shows.
  return GridStroke(x, y, colour) ? colour : PlanePixel(x, y);
}

int Screen::DrawingColourAt(int x, int y) const {
  auto found = std::find(kDrawingColours.begin(), kDrawingColours.end(), Pixel(x, y));
  return found == kDrawingColours.end() ? -1 : static_cast<int>(found - kDrawingColours.begin());
}

std::string Screen::GridRow(int row) const {
  std::string out;
  if (row < 0 || row >= kRows) return out;
  for (int column = 0; column < kColumns; ++column) {
    const Cell& cell = grid_[static_cast<std::size_t>(row * kColumns + column)];
    if (cell.continuation) continue;
    if (cell.code_point == 0) {
      out += ' ';
    } else {
      AppendCodePoint(out, cell.code_point);
    }
  }
  // An all-blank row gives npos + 1 = 0, so it erases everything and returns "".
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

int Screen::GridColourAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return -1;
  const Cell& cell = grid_[static_cast<std::size_t>(row * kColumns + column)];
  return cell.code_point == 0 ? -1 : cell.colour;
}

std::vector<std::uint32_t> Screen::Composite() const {
  // The plane is copied, and only the pixels of the glyph strokes are painted over it.
  std::vector<std::uint32_t> out = plane_;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = grid_[static_cast<std::size_t>(row * kColumns + column)];
      if (cell.code_point == 0 || cell.continuation) continue;
      std::uint32_t colour = kTextColours[static_cast<std::size_t>(cell.colour)];
      Strokes strokes = StrokesOf(cell.code_point);
      for (int gy = 0; gy < 16; ++gy) {
        int y = row * kCellHeight + kGlyphTop + gy;
        // The bound on x keeps each glyph's strokes inside the plane's 640 columns.
        for (int gx = 0; gx < strokes.width && column * kCellWidth + gx < kWidth; ++gx) {
          if (strokes.At(gx, gy)) {
            out[static_cast<std::size_t>(y * kWidth + column * kCellWidth + gx)] = colour;
          }
        }
      }
    }
  }
  return out;
}

std::string Screen::ShotText() const {
  std::string out;
  for (int row = 0; row < kRows; ++row) out += GridRow(row) + "\n";
  out += "--\n";
  // Each text is one line: x, y, mx, my and colour, then the text itself.
  for (const PlaneText& t : plane_texts_) {
    out += std::to_string(t.x) + " " + std::to_string(t.y) + " " + std::to_string(t.mx) + " " +
           std::to_string(t.my) + " " + std::to_string(t.colour) + " " + t.text + "\n";
  }
  return out;
}

bool Screen::TakeDirty() {
  // Reading the flag also lowers it, so each change is reported once.
  bool dirty = dirty_;
  dirty_ = false;
  return dirty;
}

}  // namespace tavro::platform
