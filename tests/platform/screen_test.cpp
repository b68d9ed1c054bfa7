// The screen: palette, lines, boxes, polygons, pictures, clipping, and the text grid over the plane.
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/cp932.hpp"
#include "platform/headless.hpp"

namespace tavro::platform {
namespace {

// An untouched plane pixel reads as this; StrokesIn counts any other colour as drawn.
constexpr std::uint32_t kBlack = 0x000000;

class ScreenTest : public ::testing::Test {
 protected:
  // font_ is declared before screen_ so it is initialised first; the Screen is built on it.
  const Font& font_ = InstalledFont();
  Screen screen_{font_};

  // Each glyph row is a bit pattern with column 0 in the highest used bit: for an 8-wide glyph, gx
  // 0 tests bit 7 and gx 7 tests bit 0.
  bool Stroke(std::uint32_t cp, int gx, int gy) const {
    const Font::Glyph& glyph = font_.GlyphFor(cp);
    return (glyph.rows[static_cast<std::size_t>(gy)] >> (glyph.width - 1 - gx)) & 1;
  }
  // A stroke pixel and a blank pixel of a glyph, as (gx, gy).
  Point FirstStroke(std::uint32_t cp, bool set) const {
    // Scans rows top to bottom, then columns left to right, and returns the first pixel whose
    // stroke state equals set.
    for (int gy = 0; gy < 16; ++gy) {
      for (int gx = 0; gx < font_.GlyphFor(cp).width; ++gx) {
        if (Stroke(cp, gx, gy) == set) return {gx, gy};
      }
    }
    // The failure is recorded, but the test goes on with a default Point.
    ADD_FAILURE() << "glyph " << cp << " has no " << (set ? "stroke" : "gap");
    return {};
  }
  // Both corners are inclusive: 0, 0, 3, 17 covers 4 × 18 = 72 pixels of the composed screen.
  static int StrokesIn(const Screen& screen, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) count += screen.Pixel(x, y) != kBlack;
    }
    return count;
  }
};

TEST_F(ScreenTest, PalettesHoldTheClassicColours) {
  const std::uint32_t drawing[16] = {0x000000, 0x808080, 0x000080, 0x0000FF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
                                     0x008000, 0x00FF00, 0x008080, 0x00FFFF, 0x808000, 0xFFFF00, 0xC0C0C0, 0xFFFFFF};
  for (int c = 0; c < 16; ++c) {
    // Colour c goes to its own pixel (c, 0), so each palette entry is read back separately.
    screen_.SetPoint(c, 0, c);
    EXPECT_EQ(screen_.PlanePixel(c, 0), drawing[c]) << "drawing colour " << c;
  }
  const std::uint32_t text[8] = {0x000000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
  Point stroke = FirstStroke('W', true);
  for (int c = 0; c < 8; ++c) {
    screen_.Locate(c, 5);
    screen_.SetTextColour(c);
    screen_.Print("W");
    // A text cell is 8 pixels wide and 18 tall, with the glyph one pixel below the cell top:
    // column c, row 5 puts the glyph origin at (8c, 91).
    EXPECT_EQ(screen_.Pixel(c * 8 + stroke.x, 5 * 18 + 1 + stroke.y), text[c]) << "text colour " << c;
  }
}

TEST_F(ScreenTest, LinesIncludeBothEndsInEveryDirection) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // The cases are horizontal in both directions, vertical, a shallow slope, a reversed slope, and
  // a single point whose ends coincide.
  const Case cases[] = {{10, 10, 60, 10}, {60, 20, 10, 20}, {30, 40, 30, 90}, {5, 100, 95, 137}, {95, 200, 5, 150}, {7, 7, 7, 7}};
  // Each case gets the next colour, 1 to 6, so an end pixel cannot pass on an earlier line's
  // colour.
  int colour = 1;
  for (const Case& c : cases) {
    screen_.Line(c.x1, c.y1, c.x2, c.y2, colour);
    EXPECT_EQ(screen_.DrawingColourAt(c.x1, c.y1), colour) << c.x1 << "," << c.y1;
    EXPECT_EQ(screen_.DrawingColourAt(c.x2, c.y2), colour) << c.x2 << "," << c.y2;
    ++colour;
  }
  // A horizontal line covers every pixel between its ends and nothing beyond.
  EXPECT_EQ(screen_.DrawingColourAt(35, 10), 1);
  EXPECT_EQ(screen_.DrawingColourAt(61, 10), 0);
  EXPECT_EQ(screen_.DrawingColourAt(9, 10), 0);
}

TEST_F(ScreenTest, DashedLineLeavesGaps) {
  // The test fixes no dash pattern: it needs the first pixel drawn and between a quarter and three
  // quarters of the 64 pixels drawn.
  screen_.Line(0, 50, 63, 50, 15, LineStyle::kDashed);
  int drawn = 0;
  for (int x = 0; x < 64; ++x) drawn += screen_.DrawingColourAt(x, 50) == 15;
  EXPECT_EQ(screen_.DrawingColourAt(0, 50), 15);
  EXPECT_GT(drawn, 16);
  EXPECT_LT(drawn, 48);
}

TEST_F(ScreenTest, BoxDrawsOnlyItsEdgesAndFillBoxIsInclusiveInAnyCornerOrder) {
  // The corners are given bottom-right first; the checks take the four corners and the middle of
  // each edge.
  screen_.Box(100, 50, 10, 20, 14);
  for (Point p : {Point{10, 20}, Point{100, 20}, Point{10, 50}, Point{100, 50}, Point{55, 20}, Point{55, 50},
                  Point{10, 35}, Point{100, 35}}) {
    EXPECT_EQ(screen_.DrawingColourAt(p.x, p.y), 14) << p.x << "," << p.y;
  }
  EXPECT_EQ(screen_.DrawingColourAt(55, 35), 0);

  // The corners are again reversed; both are inclusive, and one past either corner stays 0.
  screen_.FillBox(220, 120, 200, 100, 9);
  EXPECT_EQ(screen_.DrawingColourAt(200, 100), 9);
  EXPECT_EQ(screen_.DrawingColourAt(220, 120), 9);
  EXPECT_EQ(screen_.DrawingColourAt(210, 110), 9);
  EXPECT_EQ(screen_.DrawingColourAt(221, 120), 0);
  EXPECT_EQ(screen_.DrawingColourAt(200, 99), 0);
}

TEST_F(ScreenTest, PolygonIsFilledThenOutlinedWhateverTheCornerOrder) {
  // A square given in crossing order still fills as a square.
  const Point square[] = {{10, 10}, {50, 50}, {50, 10}, {10, 50}};
  screen_.Polygon(square, 15, 2);
  EXPECT_EQ(screen_.DrawingColourAt(30, 30), 2);
  EXPECT_EQ(screen_.DrawingColourAt(11, 49), 2);
  // (30, 10) is on the square's top side, which joins no two consecutive corners as listed, so the
  // outline follows the square and not the crossing order.
  EXPECT_EQ(screen_.DrawingColourAt(30, 10), 15);
  EXPECT_EQ(screen_.DrawingColourAt(50, 30), 15);
  EXPECT_EQ(screen_.DrawingColourAt(10, 10), 15);
  EXPECT_EQ(screen_.DrawingColourAt(51, 30), 0);
  EXPECT_EQ(screen_.DrawingColourAt(30, 51), 0);

  const Point triangle[] = {{300, 100}, {200, 300}, {400, 300}};
  screen_.Polygon(triangle, 13, 4);
  EXPECT_EQ(screen_.DrawingColourAt(300, 250), 4);
  EXPECT_EQ(screen_.DrawingColourAt(300, 300), 13);
  // The left side runs from (300, 100) to (200, 300), so at y 110 it lies at x 295; x 210 is
  // inside the bounding box but outside the triangle.
  EXPECT_EQ(screen_.DrawingColourAt(210, 110), 0) << "outside a slanted side";
}

TEST_F(ScreenTest, EverythingIsClippedToThePlane) {
  // The plane is 640 × 432, so the diagonal's last pixel on it is (431, 431).
  screen_.Line(-100, -100, 600, 600, 5);
  EXPECT_EQ(screen_.DrawingColourAt(0, 0), 5);
  EXPECT_EQ(screen_.DrawingColourAt(431, 431), 5);
  screen_.FillBox(-10, -10, 5, 5, 6);
  EXPECT_EQ(screen_.DrawingColourAt(5, 5), 6);
  screen_.FillBox(630, 420, 900, 900, 7);
  EXPECT_EQ(screen_.DrawingColourAt(639, 431), 7);
  const Point wide[] = {{-50, -50}, {700, -50}, {700, 500}, {-50, 500}};
  screen_.Polygon(wide, 1, 3);
  EXPECT_EQ(screen_.DrawingColourAt(320, 216), 3);
  // These calls run partly or wholly off the plane and have no checked result other than the
  // corner pixel below.
  screen_.SetPoint(-1, 5, 15);
  screen_.SetPoint(640, 5, 15);
  screen_.DrawText(630, 425, 4, 4, 15, "あいう");
  Picture picture{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}};
  // The picture spans 101 pixels each way from (600, 400); the corner (639, 431) is 39 and 31
  // pixels in, still within the first source pixel, red.
  screen_.DrawPicture(picture, 600, 400, 700, 500);
  EXPECT_EQ(screen_.PlanePixel(639, 431), 0xFF0000u);
}

TEST_F(ScreenTest, PictureIsStretchedIntoTheInclusiveRectangle) {
  Picture picture{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}};
  screen_.DrawPicture(picture, 10, 20, 19, 29);  // 10 x 10 pixels: 5 x 5 per source pixel
  EXPECT_EQ(screen_.PlanePixel(10, 20), 0xFF0000u);
  // This is the last pixel of the first 5 × 5 block; one step right gives the second source pixel
  // and one step down the third.
  EXPECT_EQ(screen_.PlanePixel(14, 24), 0xFF0000u);
  EXPECT_EQ(screen_.PlanePixel(15, 24), 0x00FF00u);
  EXPECT_EQ(screen_.PlanePixel(14, 25), 0x0000FFu);
  EXPECT_EQ(screen_.PlanePixel(19, 29), 0xFFFFFFu);
  // This is one past the inclusive right edge, and the next check is one past the bottom edge.
  EXPECT_EQ(screen_.PlanePixel(20, 29), kBlack);
  EXPECT_EQ(screen_.PlanePixel(19, 30), kBlack);
}

TEST_F(ScreenTest, GridTextAndDrawingsNeverEraseEachOther) {
  Point stroke = FirstStroke('A', true);
  Point gap = FirstStroke('A', false);
  // Drawing colour 5 is 0xFF0000, and text colour 6 below is 0xFFFF00, as listed in the palette
  // test.
  screen_.FillBox(0, 0, 639, 431, 5);
  screen_.Locate(2, 3);
  screen_.SetTextColour(6);
  screen_.Print("A");
  // Cell (2, 3) puts the glyph origin at (16, 55).
  int x0 = 2 * 8, y0 = 3 * 18 + 1;
  EXPECT_EQ(screen_.Pixel(x0 + stroke.x, y0 + stroke.y), 0xFFFF00u) << "stroke in the text colour";
  EXPECT_EQ(screen_.Pixel(x0 + gap.x, y0 + gap.y), 0xFF0000u) << "the cell is transparent between strokes";
  EXPECT_EQ(screen_.PlanePixel(x0 + stroke.x, y0 + stroke.y), 0xFF0000u) << "the plane under the text is kept";

  // Drawing colour 3 is 0x0000FF; the plane changes under the text, and the text stays on top.
  screen_.FillBox(0, 0, 639, 431, 3);
  EXPECT_EQ(screen_.Pixel(x0 + stroke.x, y0 + stroke.y), 0xFFFF00u) << "drawing does not erase the text";
  EXPECT_EQ(screen_.GridColourAt(2, 3), 6);

  screen_.Locate(2, 3);
  // A blank clears the cell's grid colour to -1 and lets the plane show through.
  screen_.Print(" ");
  EXPECT_EQ(screen_.Pixel(x0 + stroke.x, y0 + stroke.y), 0x0000FFu) << "a written blank is transparent";
  EXPECT_EQ(screen_.GridColourAt(2, 3), -1);

  screen_.Locate(0, 0);
  screen_.Print("A");
  std::vector<std::uint32_t> composite = screen_.Composite();
  // Composite is row-major with kWidth pixels per row; cell (0, 0) has its glyph origin at (0, 1),
  // hence the 1 + y.
  EXPECT_EQ(composite[static_cast<std::size_t>((1 + stroke.y) * Screen::kWidth + stroke.x)], 0xFFFF00u);
  EXPECT_EQ(composite[static_cast<std::size_t>((1 + gap.y) * Screen::kWidth + gap.x)], 0x0000FFu);
}

TEST_F(ScreenTest, CursorAdvancesByCp932Width) {
  screen_.Locate(3, 1);
  screen_.SetTextColour(2);
  screen_.Print("aあｱb");
  // a takes 1 column, あ 2, half-width ｱ 1, b 1: from column 3 the cursor ends at 8.
  EXPECT_EQ(screen_.CursorColumn(), 3 + 1 + 2 + 1 + 1);
  EXPECT_EQ(screen_.CursorRow(), 1);
  EXPECT_EQ(screen_.GridRow(1), "   aあｱb");
  EXPECT_EQ(screen_.GridColourAt(4, 1), 2);
  EXPECT_EQ(screen_.GridColourAt(5, 1), 2) << "both halves of a full-width character";
  screen_.SetTextColour(4);
  screen_.Print("c");
  // Column 7 holds b, written before the colour change; c lands at column 8.
  EXPECT_EQ(screen_.GridColourAt(7, 1), 2);
  EXPECT_EQ(screen_.GridColourAt(8, 1), 4);
  screen_.Print("d");
  EXPECT_EQ(screen_.GridColourAt(9, 1), 4) << "the colour stays until changed";
}

TEST_F(ScreenTest, NarrowGlyphOfADoubleByteCharacterStandsInTheMiddleOfItsColumns) {
  // The font draws the arrow 8 pixels wide, but cp932 gives it two columns.
  ASSERT_EQ(font_.GlyphFor(0x2190).width, 8);
  // The grid glyph at row 0 starts at y 0 × 18 + 1, so DrawText at y 1 puts the same glyph at the
  // same pixels. The 8-wide glyph is shifted (16 − 8) / 2 = 4 into its 16 pixels, leaving x 0–3
  // and 12–15 blank.
  for (const bool on_grid : {true, false}) {
    screen_.Clear();
    if (on_grid) {
      screen_.Print("←");
    } else {
      screen_.DrawText(0, 1, 1, 1, 15, "←");
    }
    EXPECT_EQ(StrokesIn(screen_, 0, 0, 3, 17), 0) << on_grid;
    EXPECT_EQ(StrokesIn(screen_, 12, 0, 15, 17), 0) << on_grid;
    EXPECT_GT(StrokesIn(screen_, 4, 0, 11, 17), 0) << on_grid;
  }
}

TEST_F(ScreenTest, WritingOverHalfAFullWidthCharacterBlanksTheOtherHalf) {
  struct Case {
    int column;
    const char* text;
    const char* row;
  };
  const Case cases[] = {
      {1, "x", " xい"},    // over the right half of あ
      {2, "y", "あy"},     // over the left half of い
      {1, "ｱｲ", " ｱｲ"},    // over the right of あ and the left of い
      {1, "う", " う"},    // straddling both
      {0, "え", "えい"},   // exactly over あ
  };
  // Each case starts from あ in columns 0–1 and い in columns 2–3. GridRow shows a lost half as a
  // space and drops trailing blanks, as in " う", where column 3 is blank.
  for (const Case& c : cases) {
    screen_.Clear();
    screen_.Print("あい");
    screen_.Locate(c.column, 0);
    screen_.Print(c.text);
    EXPECT_EQ(screen_.GridRow(0), c.row) << c.column << " " << c.text;
  }
}

// A wait that writes its texts again on every pass must not make the window show the
// screen again: only a write that changes a cell marks the screen changed.
TEST_F(ScreenTest, WritingATextOverItselfChangesNothing) {
  struct Case {
    int column;
    int colour;
    const char* text;
    bool changes;
  };
  // Against the baseline "あいb" in colour 7 and y at column 78, a case changes something only if a
  // cell gets a new character or colour. Splitting あ, as x at column 1 does, counts as a change.
  // Blanks written over blanks do not.
  const Case cases[] = {
      {0, 7, "あいb", false}, {0, 6, "あいb", true},  {4, 7, "b ", false}, {1, 7, "x", true},
      {2, 7, "い", false},    {1, 7, "いb", true},    {5, 7, "   ", false}, {78, 7, "z", true},
      {78, 7, "y ", false},
  };
  for (const Case& c : cases) {
    screen_.Clear();
    screen_.SetTextColour(7);
    screen_.Print("あいb");
    screen_.Locate(78, 0);
    screen_.Print("y");
    // The flag is read and reset here, so the reading after the case's write sees that write
    // alone.
    screen_.TakeDirty();
    screen_.Locate(c.column, 0);
    screen_.SetTextColour(c.colour);
    screen_.Print(c.text);
    EXPECT_EQ(screen_.TakeDirty(), c.changes) << c.column << " " << c.text;
  }
}

TEST_F(ScreenTest, OutputPastColumn79IsClipped) {
  screen_.Locate(77, 0);
  screen_.Print("abcdef");
  // From column 77, only a, b and c fit in columns 77–79; the rest is dropped.
  EXPECT_EQ(screen_.GridRow(0), std::string(77, ' ') + "abc");
  EXPECT_EQ(screen_.GridRow(1), "") << "no wrap onto the next row";
  screen_.Locate(79, 2);
  screen_.Print("あ");
  // あ at column 79 would need column 80, so nothing of it is written; at column 78 it fits in
  // 78–79.
  EXPECT_EQ(screen_.GridRow(2), "") << "a full-width character does not fit in the last column";
  screen_.Locate(78, 3);
  screen_.Print("あ");
  EXPECT_EQ(screen_.GridRow(3), std::string(78, ' ') + "あ");
}

TEST_F(ScreenTest, DrawTextMagnifiesGlyphsAndAdvancesByWidth) {
  Screen plain(font_);
  // "Aあ" is 8 + 16 = 24 pixels wide at scale 1, which is why gx runs to 24.
  plain.DrawText(0, 0, 1, 1, 15, "Aあ");
  screen_.DrawText(100, 50, 3, 2, 11, "Aあ");
  for (int gy = 0; gy < 16; ++gy) {
    for (int gx = 0; gx < 24; ++gx) {
      bool set = plain.PlanePixel(gx, gy) != kBlack;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
          // Each reference pixel (gx, gy) becomes a 3 × 2 block at (100 + 3gx, 50 + 2gy).
          ASSERT_EQ(screen_.DrawingColourAt(100 + gx * 3 + dx, 50 + gy * 2 + dy), set ? 11 : 0)
              << "glyph pixel " << gx << "," << gy;
        }
      }
    }
  }
  EXPECT_GT(StrokesIn(plain, 8, 0, 23, 15), 0) << "the full-width glyph starts after 8 pixels";
  EXPECT_EQ(StrokesIn(plain, 24, 0, 60, 20), 0);
  // Scaled by 3 and 2, あ covers x 124–171 and y 50–81.
  EXPECT_GT(StrokesIn(screen_, 124, 50, 171, 81), 0) << "magnified, it starts after 24";
  EXPECT_EQ(StrokesIn(screen_, 172, 50, 250, 90), 0);
  // Grid row 3 covers y 54–71, where the magnified text lies, yet the grid stays empty.
  EXPECT_EQ(screen_.GridRow(3), "") << "plane text stays off the grid";
}

// Unmagnified texts and boxes that cross each edge and corner of the plane give exactly the
// pixels a plain pixel-by-pixel drawing gives, in any colour number, and a clear removes them.
TEST_F(ScreenTest, EdgeCrossingTextsAndBoxesMatchAPlainDrawing) {
  // The formula brings any colour number into 0–15: 13 gives 13, −3 gives (−3 + 16) % 16 = 13, and
  // 29 gives 13, so all three numbers in colours must show palette entry 13.
  const auto rgb_of = [](int colour) { return Screen::kDrawingColours[static_cast<std::size_t>(((colour % 16) + 16) % 16)]; };
  // The plane as it should be: black, with the pixels the figure paints in its colour.
  const auto expect_plane = [&](const std::function<bool(int, int)>& painted, std::uint32_t rgb, const std::string& what) {
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        // ASSERT_EQ returns from this lambda at the first wrong pixel, so a failing figure reports
        // one pixel, and the loop goes on.
        ASSERT_EQ(screen_.PlanePixel(x, y), painted(x, y) ? rgb : kBlack) << what << " at " << x << "," << y;
      }
    }
  };
  const std::string text = "W←あg";
  const int colours[] = {13, -3, 29};
  int n = 0;
  // The positions sit off, on and just inside each edge: 639 is the last column and 640 the first
  // off the plane; 431 and 432 do the same for rows.
  for (const int x : {-20, -5, 0, 3, 612, 627, 633, 639, 640}) {
    for (const int y : {-16, -9, 0, 200, 416, 424, 431, 432}) {
      const int colour = colours[n++ % 3];
      const std::string where = std::to_string(x) + "," + std::to_string(y);
      screen_.DrawText(x, y, 1, 1, colour, text);
      expect_plane(
          [&](int px, int py) {
            // Each character advances by Cp932Width × 8 pixels, and a narrower glyph is centred: ←
            // is 8 wide in 16 pixels, so its shift is 4.
            int left = x;
            for (std::size_t i = 0; i < text.size();) {
              const std::uint32_t cp = NextCodePoint(text, i);
              const Font::Glyph& glyph = font_.GlyphFor(cp);
              const int columns = Cp932Width(cp) * 8;
              const int shift = glyph.width < columns ? (columns - glyph.width) / 2 : 0;
              const int gx = px - left - shift, gy = py - y;
              if (px >= left && px < left + columns && gx >= 0 && gx < glyph.width && gy >= 0 && gy < 16 &&
                  Stroke(cp, gx, gy)) {
                return true;
              }
              left += columns;
            }
            return false;
          },
          rgb_of(colour), "text at " + where);
      screen_.Clear();

      // x1 lies right of x2 and y1 above y2, giving a box 13 wide and 16 tall; the expected edges
      // span x2 to x1 and y1 to y2.
      const int x1 = x + 9, y1 = y - 4, x2 = x - 3, y2 = y + 11;
      screen_.Box(x1, y1, x2, y2, colour);
      expect_plane(
          [&](int px, int py) {
            const bool across = px >= x2 && px <= x1 && (py == y1 || py == y2);
            const bool down = py >= y1 && py <= y2 && (px == x1 || px == x2);
            return across || down;
          },
          rgb_of(colour), "box at " + where);
      screen_.Clear();
      expect_plane([](int, int) { return false; }, kBlack, "cleared at " + where);
    }
  }
}

TEST_F(ScreenTest, ClearEmptiesBothLayersAndTheTextList) {
  screen_.FillBox(0, 0, 10, 10, 15);
  screen_.Locate(5, 5);
  screen_.Print("abc");
  screen_.DrawText(0, 0, 1, 1, 15, "x");
  screen_.SetTextColour(3);
  screen_.Clear();
  EXPECT_EQ(screen_.PlanePixel(5, 5), kBlack);
  EXPECT_EQ(screen_.GridRow(5), "");
  EXPECT_TRUE(screen_.PlaneTexts().empty());
  EXPECT_EQ(screen_.CursorColumn(), 0);
  EXPECT_EQ(screen_.CursorRow(), 0);
  // Clear resets the cursor to (0, 0) but keeps the text colour set before it.
  EXPECT_EQ(screen_.TextColour(), 3);
}

// A clear blanks what every kind of drawing left, wherever on the plane, also at the edges
// and corners and after an earlier clear.
TEST_F(ScreenTest, ClearLeavesNoPixelOfAnyDrawing) {
  Picture picture{2, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC}};
  const Point triangle[] = {{300, 200}, {340, 260}, {270, 250}};
  // The second round draws again after a clear and checks that a later clear also blanks
  // everything.
  for (int round = 0; round < 2; ++round) {
    screen_.SetPoint(639, 431, 15);
    screen_.SetPoint(0, 0, 15);
    screen_.Line(-5, 17, 700, 17, 9);
    screen_.Line(15, 0, 16, 431, 9, LineStyle::kDashed);
    screen_.Box(5, 17, 635, 413, 15);
    screen_.FillBox(31, 31, 32, 32, 12);
    screen_.Polygon(triangle, 14, 3);
    screen_.DrawText(600, 420, 2, 2, 13, "あ");
    screen_.DrawPicture(picture, 100, 400, 700, 500);
    screen_.Clear();
    EXPECT_EQ(StrokesIn(screen_, 0, 0, Screen::kWidth - 1, Screen::kHeight - 1), 0) << "round " << round;
  }
}

TEST_F(ScreenTest, ShotTextAndTranscriptListTheTexts) {
  std::vector<std::string> transcript;
  screen_.SetTextListener([&](const std::string& line) { transcript.push_back(line); });
  screen_.Locate(2, 1);
  screen_.SetTextColour(5);
  screen_.Print("町へ  ");
  screen_.DrawText(40, 60, 2, 3, 12, "戦闘");
  screen_.Locate(78, 4);
  screen_.Print("xyz");
  // Row 0 is empty, row 1 holds "  町へ" without its trailing blanks, and rows 2 and 3 are empty.
  // Row 4 gets 78 spaces and the clipped "xy". The loop then completes 24 rows before "--" and the
  // plane texts as "x y sx sy colour text".
  std::string expected = "\n  町へ\n\n\nxy\n";
  expected.replace(expected.rfind("xy"), 2, std::string(78, ' ') + "xy");
  for (int row = 5; row < 24; ++row) expected += "\n";
  expected += "--\n40 60 2 3 12 戦闘\n";
  EXPECT_EQ(screen_.ShotText(), expected);
  // A grid write is reported as "row column colour text", keeping trailing blanks but not clipped
  // characters; a plane text is reported with "@" before its DrawText arguments.
  EXPECT_EQ(transcript, (std::vector<std::string>{"1 2 5 町へ  ", "@ 40 60 2 3 12 戦闘", "4 78 5 xy"}));
}

}  // namespace
}  // namespace tavro::platform
