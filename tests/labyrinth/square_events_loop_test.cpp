// The square events inside the square loop: where play goes on after them.
#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

int Count(const std::vector<std::string>& transcript, const std::string& text) {
  int count = 0;
  for (const std::string& line : transcript) count += line.find(text) != std::string::npos;
  return count;
}

TEST_F(SquareEventTest, LeavingAFirstSlotAltarGoesOnWithTheSecondSlot) {
  // "0" leaves the altar, "x" reads the second slot's floor text; then the command input
  // waits for a key that never comes.
  StartEvent("0x");
  PutFeatureHere(feature::kMessage, {1, 0, 0, 0}, 1);
  PutFeatureHere(feature::kAltar, {0, 7, 9, 0}, 0);
  const std::string after = "AFTER";
  for (int p = 1; p <= kFloorMessageBytes; ++p) {
    tables().floor_messages.At(0, p) = p <= 5 ? static_cast<unsigned char>(after[p - 1]) : 32;
  }
  lab().arrived_by_step = 1;
  EXPECT_THROW(RunSquareLoop(game(), LabyrinthNext::kProcessSquareArrival),
               platform::HeadlessScriptEnd);
  EXPECT_EQ(Count(transcript_.lines(), "祭壇があります"), 1);
  EXPECT_EQ(Count(transcript_.lines(), "AFTER"), 1);
}

TEST_F(SquareEventTest, AFirstSlotPictureStaysUnderTheSecondSlotsText) {
  StartEvent("kx");
  PutFeatureHere(feature::kMessage, {1, 0, 0, 0}, 1);
  PutFeatureHere(feature::kPicture, {200, 0, 0, 0}, 0);
  WriteBmp("C8G.BMP", 2, 2, 0xff0000);
  for (int p = 1; p <= kFloorMessageBytes; ++p) tables().floor_messages.At(0, p) = 'Z';
  lab().arrived_by_step = 1;
  EXPECT_THROW(RunSquareLoop(game(), LabyrinthNext::kProcessSquareArrival),
               platform::HeadlessScriptEnd);
  EXPECT_EQ(Count(transcript_.lines(), std::string(28, 'Z')), 1);
}

}  // namespace
}  // namespace tavro::test
