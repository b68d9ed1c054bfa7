// The typed reply: a typed line read as one data-file item, and the number it begins with.
#include "common/typed_reply.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

// Each line is read to its first item: blanks around it are dropped, a comma or a colon ends it
// ("Bob,Carol" gives "Bob", "12:30" gives "12"), a quoted item keeps its commas, colons and
// blanks, and an unclosed quote runs to the line's end.
TEST(TypedItemTest, TakesTheFirstItemByTheDataFileRule) {
  const struct {
    const char* line;
    const char* item;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"  Alice  ", "Alice"},
      {"Bob,Carol", "Bob"},
      {"12:30", "12"},
      {"\"a, b: c\" tail", "a, b: c"},
      {"\"open quote", "open quote"},
      {"勇者 ", "勇者"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedItem(c.line), c.item) << "line \"" << c.line << "\"";
}

class TypedReplyTest : public ProcedureTest {};

TEST_F(TypedReplyTest, ReadsTheLineAtTheCursorAndKeepsItAsTheKeyText) {
  // The number is read from the line's start: 2.5e1 is 2.5 x 10 = 25, and the x ends it. The key
  // text keeps the whole typed line, its leading blank and ", 7" included.
  Game& game = Start("{Line  2.5e1x, 7}");
  EXPECT_EQ(ReadTypedReplyNumber(game), 25.0);
  EXPECT_EQ(game.state.main.key_string, " 2.5e1x, 7");
}

TEST_F(TypedReplyTest, AReplyThatBeginsWithNoNumberIsWorthZero) {
  // The two lines are read in turn. ",5" is worth 0 and not 5: the comma ends an empty first item
  // before the 5.
  Game& game = Start("{Line abc}{Line ,5}");
  EXPECT_EQ(ReadTypedReplyNumber(game), 0.0);
  EXPECT_EQ(ReadTypedReplyNumber(game), 0.0);
}

}  // namespace
}  // namespace tavro
