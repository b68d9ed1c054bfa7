// The folder's text files: cp932 with CR LF on disk, case-tolerant names, whole-file saves.
#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "error_number.hpp"
#include "platform/error.hpp"
#include "platform/screen.hpp"
#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;
using namespace std::string_literals;

// Counts the folder's entries of every kind, files and subfolders alike, without descending into
// subfolders, so a test can see that a save left nothing beside its target.
int FilesIn(const std::filesystem::path& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The expected bytes are each line's cp932 form with CR LF after every line, the empty one
// included, and reading them back must give the same UTF-8 lines, blank and space-padded ones
// unchanged.
TEST(FilesTest, WriteThenReadKeepsJapaneseAndWritesCp932WithCrLf) {
  TempFolder folder;
  Files files(folder.path());
  const std::vector<std::string> lines = {"冒険者の宿", "", " 12 ", "ｶﾀｶﾅ"};
  files.WriteLines("1-S2.DAT", lines);
  EXPECT_EQ(folder.Read("1-S2.DAT"), "\x96\x60\x8c\xaf\x8e\xd2\x82\xcc\x8f\x68\r\n\r\n 12 \r\n\xb6\xc0\xb6\xc5\r\n");
  EXPECT_EQ(files.ReadLines("1-S2.DAT"), lines);
  // A single entry means the save's temporary file is gone once WriteLines returns.
  EXPECT_EQ(FilesIn(folder.path()), 1) << "no temporary file is left behind";
}

// Each case pairs raw bytes on disk with the lines a read must give. An empty file gives no lines
// at all, not one empty line. NUL bytes vanish wherever they fall, so "a\0b\r\n\0" becomes
// "ab\r\n" and then the single line "ab".
TEST(FilesTest, ReadSplitsLinesAndDropsNulBytes) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},  // bare LF, and a last line without its line end
      {"\r\n\r\n", {"", ""}},
      {"a\0b\r\n\0"s, {"ab"}},
      {"x\0\r\n"s, {"x"}},
      {"\x82\xa0\r\n", {"あ"}},
  };
  TempFolder folder;
  Files files(folder.path());
  // One Files object reads every case while the file is rewritten behind it, so each case passes
  // only if each read goes back to the disk.
  for (const Case& c : cases) {
    folder.Write("T.DAT", c.bytes);
    EXPECT_EQ(files.ReadLines("T.DAT"), c.lines) << "bytes: " << c.bytes;
  }
}

// The file on disk is named in lower case and the program asks in upper case. The save must
// overwrite that same entry rather than create a second one, hence the read under the lower-case
// name and the count of 1. Delete, under yet another mix of case, removes it.
TEST(FilesTest, NameInAnotherCaseIsFoundAndRewrittenInPlace) {
  TempFolder folder;
  folder.Write("1-s2.dat", "old\r\n");
  Files files(folder.path());
  EXPECT_TRUE(files.Exists("1-S2.DAT"));
  EXPECT_EQ(files.ReadLines("1-S2.DAT"), std::vector<std::string>{"old"});
  files.WriteLines("1-S2.DAT", {"new"});
  EXPECT_EQ(folder.Read("1-s2.dat"), "new\r\n");
  EXPECT_EQ(FilesIn(folder.path()), 1);
  files.Delete("1-S2.Dat");
  EXPECT_FALSE(files.Exists("1-S2.DAT"));
}

TEST(FilesTest, MissingFileRaises63) {
  TempFolder folder;
  Files files(folder.path());
  std::filesystem::create_directory(folder.path() / "SUB");
  EXPECT_FALSE(files.Exists("NONE.DAT"));
  // A folder under the asked name counts as no file, for Exists and for every read.
  EXPECT_FALSE(files.Exists("SUB")) << "a folder is not a file";
  EXPECT_EQ(ErrorOf([&] { files.ReadLines("NONE.DAT"); }), err::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.ReadBytes("NONE.BMP"); }), err::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.ReadLines("SUB"); }), err::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.Delete("NONE.DAT"); }), err::kFileNotFound);
}

// When the target name is a folder, the save raises kDriveNotReady instead of replacing it. The
// folder stays and nothing else is left in the parent. A path through a folder that does not exist
// fails the same way.
TEST(FilesTest, SaveThatCannotBeFinishedLeavesNoTrace) {
  TempFolder folder;
  Files files(folder.path());
  // The target name is a folder: the new file cannot take its place.
  std::filesystem::create_directory(folder.path() / "1-C2.DAT");
  EXPECT_EQ(ErrorOf([&] { files.WriteLines("1-C2.DAT", {"x"}); }), err::kDriveNotReady);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "1-C2.DAT"));
  EXPECT_EQ(FilesIn(folder.path()), 1);
  // A folder that does not exist.
  EXPECT_EQ(ErrorOf([&] { files.WriteLines("NOWHERE/1-C2.DAT", {"x"}); }), err::kDriveNotReady);
}

TEST(FilesTest, SaveFailingHalfwayKeepsTheOldFile) {
  TempFolder folder;
  folder.Write("1-C2.DAT", "old save\r\n");
  Files files(folder.path());
  // A file size limit makes the write fail after the temporary file exists.
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The write that passes the size limit would otherwise raise SIGXFSZ, whose default action ends
  // the process. Ignoring it turns the overrun into a failed write, which Files must report.
  auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // Only the soft limit drops to 16 bytes, so the 100-byte line fails part way. The hard limit is
  // untouched, so the setrlimit below may raise the soft limit back.
  tiny.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  int error = ErrorOf([&] { files.WriteLines("1-C2.DAT", {std::string(100, 'n')}); });
  // Both the limit and the handler are put back right after the write and before any check, so the
  // checks and later tests run without them.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_EQ(error, err::kDriveNotReady);
  EXPECT_EQ(folder.Read("1-C2.DAT"), "old save\r\n");
  EXPECT_EQ(FilesIn(folder.path()), 1) << "the temporary file is removed";
}

// What stands under a file's name in place of a regular file.
struct OddKind {
  // Shown by SCOPED_TRACE, so a failure names the kind.
  const char* name;
  // Creates the entry of this kind at the given path.
  std::function<void(const std::filesystem::path&)> make;
};

// A FIFO, where an open for reading blocks until a writer comes; a link to /dev/zero, which never
// reaches an end; a folder; and a link whose target does not exist.
const OddKind kOddKinds[] = {
    {"a named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    {"a dangling link", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.string() + ".none", p); }},
};

// Each kind gets a fresh folder holding only that entry under the save name. Every way of reading
// it, LoadBmp included, must raise kFileNotFound rather than block or read without end.
TEST(FilesTest, ANameThatLeadsToNoRegularFileIsAMissingFileAndNothingWaits) {
  for (const OddKind& kind : kOddKinds) {
    SCOPED_TRACE(kind.name);
    TempFolder folder;
    kind.make(folder.path() / "1-C2.DAT");
    Files files(folder.path());
    EXPECT_FALSE(files.Exists("1-C2.DAT"));
    EXPECT_FALSE(files.Readable("1-C2.DAT"));
    EXPECT_EQ(ErrorOf([&] { files.ReadText("1-C2.DAT"); }), err::kFileNotFound);
    EXPECT_EQ(ErrorOf([&] { files.ReadLines("1-C2.DAT", {.lines = 10}); }), err::kFileNotFound);
    EXPECT_EQ(ErrorOf([&] { files.ReadBytes("1-C2.DAT"); }), err::kFileNotFound);
    EXPECT_EQ(ErrorOf([&] { LoadBmp(files, "1-C2.DAT"); }), err::kFileNotFound);
  }
}

TEST(FilesTest, AReaderTakesNoMoreThanItsLimits) {
  TempFolder folder;
  Files files(folder.path());
  // Three lines the reader wants, then far more than any layout holds.
  std::string bytes = "a\r\nb\r\nc\r\n";
  // 400000 lines of 9 bytes each, about 3.6 MB after the three short lines. Each limited read
  // below must hand back only what was asked.
  for (int i = 0; i < 400000; ++i) bytes += " 12345 \r\n";
  folder.Write("BIG.DAT", bytes);
  EXPECT_EQ(files.ReadLines("BIG.DAT", {.lines = 3}), (std::vector<std::string>{"a", "b", "c"}));
  // ReadText keeps the CR LF line ends, and its limit of 4 lines takes the first padded line too.
  EXPECT_EQ(files.ReadText("BIG.DAT", {.lines = 4}), "a\r\nb\r\nc\r\n 12345 \r\n");
  // Fewer lines than the limit: all of them, the last one without its line end too.
  folder.Write("SHORT.DAT", "a\r\nb");
  EXPECT_EQ(files.ReadLines("SHORT.DAT", {.lines = 3}), (std::vector<std::string>{"a", "b"}));
  // A file larger than its kind can be is refused before it is read.
  EXPECT_EQ(ErrorOf([&] { files.ReadBytes("BIG.DAT", {.bytes = 1000, .too_large = err::kPictureUnreadable}); }),
            err::kPictureUnreadable);
  // A 4-byte file under a 4-byte limit is read whole, so the limit is the largest size allowed.
  // The BIG file, far over 1000 bytes, raises whatever error too_large names.
  EXPECT_EQ(files.ReadBytes("SHORT.DAT", {.bytes = 4, .too_large = err::kPictureUnreadable}), "a\r\nb");
}

// Lines are found several bytes at a time: every length and place of a line end, among
// bytes that differ from a line feed in one bit or only in the high bit, gives the lines a
// byte-by-byte split gives, and a read cut after n lines ends at the n-th line feed.
TEST(FilesTest, LinesAreFoundWhereverTheirEndsFall) {
  TempFolder folder;
  Files files(folder.path());
  // The line feed is in the alphabet twice, as "\n" and as "\x0a", so each drawn byte is a line
  // end 2 times in 9.
  const std::string alphabet = "a\n\r\x8a\x0b\x08\xff\x0a\x0e";
  // The fixed seed gives every run the same 400 texts, so a trial number in a failure message can
  // be reproduced.
  std::mt19937 draw(7);
  for (int trial = 0; trial < 400; ++trial) {
    // trial % 70 gives lengths 0 through 69, the empty text among them, each met five or six times
    // over the 400 trials.
    std::string text(static_cast<std::size_t>(trial % 70), ' ');
    for (char& c : text) c = alphabet[draw() % alphabet.size()];
    std::vector<std::string_view> expected;
    // The byte-by-byte reference split. A line runs up to the next LF, and a CR just before the
    // line's end is dropped, even when no LF follows. Text after the last LF makes a line of its
    // own, but a text ending in LF gets no empty line after it. So "x\r\ny" gives "x" and "y", and
    // "a\r" gives "a".
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = start;
      while (end < text.size() && text[end] != '\n') ++end;
      // The next start is taken before the CR is trimmed, so dropping the CR never moves where the
      // next line begins.
      const std::size_t next = end < text.size() ? end + 1 : end;
      if (end > start && text[end - 1] == '\r') --end;
      expected.push_back(std::string_view(text).substr(start, end - start));
      start = next;
    }
    std::vector<std::string_view> found;
    // The loop ends only because LineAt moves start past the line it returns, line end included.
    for (std::size_t start = 0; start < text.size();) found.push_back(LineAt(text, start, start));
    ASSERT_EQ(found, expected) << "trial " << trial;

    folder.Write("LINES.DAT", text);
    // For each limit the expected bytes run through the limit-th LF, or cover the whole text when
    // it has fewer. For "a\nb\nc" with a limit of 2 that is "a\nb\n", any CR before a cut LF kept.
    for (std::size_t limit : {1, 2, 3, 9}) {
      std::size_t cut = text.size();
      for (std::size_t at = 0, feeds = 0; at < text.size(); ++at) {
        if (text[at] == '\n' && ++feeds == limit) {
          cut = at + 1;
          break;
        }
      }
      ASSERT_EQ(files.ReadBytes("LINES.DAT", {.lines = limit}), text.substr(0, cut)) << "trial " << trial << " limit " << limit;
    }
  }
}

// The same reads, writes and look-ups on a folder and on files held in memory: what each
// gives, or the error it raises.
std::vector<std::string> Exercise(const Files& files) {
  // Each entry is a result or "error N", in call order, so the disk and memory runs compare as one
  // list.
  std::vector<std::string> seen;
  auto note = [&](const std::function<std::string()>& action) {
    try {
      seen.push_back(action());
    } catch (const GameError& e) {
      seen.push_back("error " + std::to_string(e.number()));
    }
  };
  // Joins lines with a "|" after each, so an empty last line still shows.
  auto lines = [](const std::vector<std::string>& read) {
    std::string joined;
    for (const std::string& line : read) joined += line + "|";
    return joined;
  };
  files.WriteLines("1-S2.DAT", {"冒険者の宿", " 12 ", "x"});
  note([&] { return files.ReadBytes("1-S2.DAT"); });
  note([&] { return files.ReadText("1-s2.dat"); });
  note([&] { return lines(files.ReadLines("1-S2.Dat", {.lines = 2})); });
  // The file is 21 bytes: 10 for the first line plus CR LF, 4 plus CR LF, and 1 plus CR LF, so a
  // 21-byte limit admits it and a 20-byte limit raises the too_large error, here kDriveNotReady.
  note([&] { return files.ReadBytes("1-S2.DAT", {.bytes = 21}); });
  note([&] { return files.ReadBytes("1-S2.DAT", {.bytes = 20, .too_large = err::kDriveNotReady}); });
  // std::to_string of a bool gives "1" or "0", so "11" means both Exists and Readable hold under
  // this mix of case.
  note([&] { return std::to_string(files.Exists("1-s2.DAT")) + std::to_string(files.Readable("1-S2.dat")); });
  // The lower-case name matches the file written as "1-S2.DAT", so this replaces its content
  // rather than adding a file.
  files.WriteText("1-s2.dat", "new\r\n");
  note([&] { return lines(files.ReadLines("1-S2.DAT")); });
  note([&] { return files.ReadBytes("NONE.DAT"); });
  note([&] { return std::to_string(files.Exists("NONE.DAT")) + std::to_string(files.Readable("NONE.DAT")); });
  // The armed failure is used once. The read raises it, the failed write leaves "new\r\n" in
  // place, and the next read succeeds.
  files.FailNext(Files::Access::kRead, "1-S2.DAT", err::kDriveNotReady);
  note([&] { return files.ReadBytes("1-S2.DAT"); });
  files.FailNext(Files::Access::kWrite, "1-S2.DAT", err::kWriteProtected);
  note([&] {
    files.WriteText("1-S2.DAT", "lost\r\n");
    return std::string("written");
  });
  note([&] { return files.ReadBytes("1-S2.DAT"); });
  // Exists after Delete gives "0", and the second Delete raises the missing-file error.
  note([&] {
    files.Delete("1-S2.DAT");
    return std::to_string(files.Exists("1-S2.DAT"));
  });
  note([&] {
    files.Delete("1-S2.DAT");
    return std::string("deleted twice");
  });
  return seen;
}

TEST(FilesTest, FilesHeldInMemoryActAsFilesOnDiskAndLeaveTheFolderAlone) {
  TempFolder disk_folder, memory_folder;
  const Files disk(disk_folder.path());
  Files memory(memory_folder.path());
  // From here this object keeps its files in memory, and the check below shows it writes nothing
  // to its folder.
  memory.HoldInMemory();
  const std::vector<std::string> on_disk = Exercise(disk);
  // The memory run must match the disk run entry for entry, errors included, and the disk run is
  // then checked against the fixed list.
  EXPECT_EQ(Exercise(memory), on_disk);
  const std::vector<std::string> expected = {
      "\x96\x60\x8c\xaf\x8e\xd2\x82\xcc\x8f\x68\r\n 12 \r\nx\r\n",
      "冒険者の宿\r\n 12 \r\nx\r\n",
      "冒険者の宿| 12 |",
      "\x96\x60\x8c\xaf\x8e\xd2\x82\xcc\x8f\x68\r\n 12 \r\nx\r\n",
      "error 72",
      "11",
      "new|",
      "error 63",
      "00",
      "error 72",
      "error 73",
      "new\r\n",
      "0",
      "error 63",
  };
  EXPECT_EQ(on_disk, expected);
  EXPECT_EQ(FilesIn(memory_folder.path()), 0);

  // Files held from the start are found under any case, and all of them are handed back.
  Files held(memory_folder.path());
  // Files given at the start keep the case they were given in and are found under any case.
  // HeldFiles returns them with the file written afterwards, under the name it was written with.
  held.HoldInMemory({{"A-TITLE.BMP", "picture"}, {"a-s2.dat", "1\r\n2\r\n"}});
  EXPECT_EQ(held.ReadBytes("a-title.bmp"), "picture");
  EXPECT_EQ(held.ReadLines("A-S2.DAT", {.lines = 1}), std::vector<std::string>{"1"});
  held.WriteText("A-C2.DAT", "3\r\n");
  EXPECT_EQ(held.HeldFiles(), (Files::Held{{"A-C2.DAT", "3\r\n"}, {"A-TITLE.BMP", "picture"}, {"a-s2.dat", "1\r\n2\r\n"}}));
  EXPECT_EQ(FilesIn(memory_folder.path()), 0);
}

TEST(FilesTest, ASaveRemovesTheTemporariesOfItsOwnFileOnly) {
  TempFolder folder;
  // One to six digits after the save's own name mark a stale temporary: ".7" and ".123456" are
  // both removed.
  const std::vector<std::string> stale = {".1-C2.DAT.123456.tmp", ".1-C2.DAT.7.tmp"};
  const std::vector<std::string> kept = {
      ".1-S2.DAT.123456.tmp",   // another file's
      ".1-C2.DAT.1234567.tmp",  // seven digits: not a name a save gives
      ".1-C2.DAT.12a4.tmp", ".1-C2.DAT..tmp", ".1-C2.DAT.12.tmp.bak", ".hidden", "1-C2.DAT.123.tmp",
  };
  for (const std::string& name : stale) folder.Write(name, "half a save");
  for (const std::string& name : kept) folder.Write(name, "keep me");
  // A folder and a link named like a temporary are left as they are. The link points at the save
  // target and must still be a link after the save.
  std::filesystem::create_directory(folder.path() / ".1-C2.DAT.55.tmp");
  std::filesystem::create_symlink(folder.path() / "1-C2.DAT", folder.path() / ".1-C2.DAT.66.tmp");
  Files files(folder.path());
  files.WriteLines("1-C2.DAT", {"new"});
  EXPECT_EQ(folder.Read("1-C2.DAT"), "new\r\n");
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "keep me") << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / ".1-C2.DAT.55.tmp"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / ".1-C2.DAT.66.tmp"));
}

}  // namespace
}  // namespace tavro::platform
