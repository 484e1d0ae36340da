// Text read from a file reaches the log as one line, escaped and cut, whichever reader read it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/SdkScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/voxel/VoxelDefinitionFile.h"
#include "state/GameContentLoader.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"
#include "tests/support/FileTextLines.h"

namespace {

namespace fs = std::filesystem;
using Platform::Log;

// A name that, printed as it stands, ends the line, writes a forged save-tool line, returns the carriage and clears
// the terminal; then a tail long enough to flood the log.
const std::string kForged = "evil\n[SaveTool] Loaded MessagePack save\r\x1b[2J";
// A raw string, so its backslashes are literal: this is how kForged must look once its newline,
// carriage return and escape byte have been turned into visible characters.
const std::string kShownForged = R"(evil\n[SaveTool] Loaded MessagePack save\r\x1b[2J)";
// Must stay below kForged, since strings at namespace scope in one file are initialised in the
// order they are defined.
const std::string kHostile = kForged + std::string(400000, 'A');

// Turns text into a quoted JSON string that parses back to the same bytes. Only the special
// characters the tests use are escaped, so another control character would pass through raw and
// make the JSON invalid.
std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\x1b')
      out += "\\u001b";
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out + "\"";
}

// An old-format save whose root object is of a class named `className`, with no members.
std::vector<uint8_t> OldSaveOfClass(const std::string& className) {
  std::vector<uint8_t> b = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};  // header: root 1, v1.0
  b.insert(b.end(), {4, 1, 0, 0, 0});  // a system class with members and types, object 1
  // The length goes out seven bits at a time, lowest first, with the high bit set while more bytes
  // follow: 300 becomes 0xAC 0x02. The loop tests after pushing, so an empty name still gets its
  // one zero byte. The hostile name, a little over 400000 long, takes three bytes.
  for (std::size_t n = className.size();; n >>= 7) {
    b.push_back(static_cast<uint8_t>(n < 0x80 ? n : (n & 0x7f) | 0x80));
    if (n < 0x80) break;
  }
  b.insert(b.end(), className.begin(), className.end());
  b.insert(b.end(), {0, 0, 0, 0, 11});  // no members; end of stream
  return b;
}

class FileTextLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("hm-file-text-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The path is set before the preferences are reloaded, so that the reload applies to this
    // test's folder and not to an earlier one.
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::PlayerPrefs::Reload();
    Ombrel::SaveTool::Install();
    Ombrel::SaveTool::ResetRunState();
    Ombrel::PlayerData::Unload();
    Log::SetEchoToStderr(false);
    token = Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType) { texts.push_back(text); });
  }
  void TearDown() override {
    // The listener goes first: it captures this fixture, and the unloading below should no longer
    // add to its texts.
    Log::messageReceived().Remove(token);
    Log::SetEchoToStderr(true);
    Ombrel::PlayerData::Unload();
    Platform::PlayerPrefs::Reload();
    fs::remove_all(dir);
  }
  // The stream is a temporary, closed at the end of the statement, so a reader called next finds
  // the whole text on disk. Binary mode keeps the bytes of the old-format save as they are.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
  }
  fs::path dir;
  std::vector<std::string> texts;
  Platform::EventToken token = 0;
};

TEST_F(FileTextLogTest, EveryReaderLogsFileTextOnOneLineEscapedAndCut) {
  struct Case {
    const char* reader;
    std::function<void()> read;
    bool showsName;  // the hostile name itself is quoted (some readers only name the position it broke at)
  };
  // Each case plants the hostile text where one reader will meet it, then calls that reader. The
  // lambdas capture by reference and run only within this test, while the fixture and the table
  // are alive.
  const Case cases[] = {
      {"old save: the root object's class name",
       [&] {
         const auto bytes = OldSaveOfClass(kHostile);
         Write("hoardmania.ombrel", std::string(bytes.begin(), bytes.end()));
         Ombrel::SaveTool::LoadFile("hoardmania.ombrel");
       },
       true},
      {"preferences: the key of an unreadable entry",
       [&] {
         // The entry is declared an int but holds the string "x", so it cannot be read as its
         // type, and its key is what the log has to name.
         Write("prefs.json", "{" + JsonText(kHostile) + R"(: {"type": "int", "value": "x"}})");
         Platform::PlayerPrefs::Reload();
         Platform::PlayerPrefs::HasKey("any");
       },
       true},
      {"preferences: a file that is not JSON",
       [&] {
         // The string and the object are never closed, so the whole file fails to parse and there
         // is no complete key to quote.
         Write("prefs.json", "{\"" + std::string(400000, 'A'));
         Platform::PlayerPrefs::Reload();
         Platform::PlayerPrefs::HasKey("any");
       },
       false},
      {"save: a save name from the preferences",
       [&] {
         // The name takes two routes here: through the stored preference into LoadLast, and
         // straight into SaveFile as a file name.
         Write("prefs.json", R"({"last_save_survival": {"type": "string", "value": )" + JsonText(kHostile) + "}}");
         Platform::PlayerPrefs::Reload();
         Ombrel::PlayerData::LoadLast();
         Ombrel::SaveTool::SaveFile(kHostile + ".ombrel", Ombrel::PlayerData("x"));
       },
       true},
      {"content: a bot's id and rarity",
       [&] {
         // An output stream does not create folders, and the loop below makes only the top one, so
         // this one has to be made before the file is written.
         fs::create_directories(dir / "content");
         std::ofstream(dir / "content" / "bots.json")
             << R"({"bots": [{"id": )" + JsonText(kHostile) + R"(, "rarityType": )" + JsonText(kHostile) + "}]}";
         Ombrel::GameContentLoader::Load((dir / "content").string());
       },
       true},
      {"voxel definitions: a name and a colour",
       [&] {
         Platform::VoxelWorldData out;
         Platform::VoxelDefinitionFile::Parse(
             R"({"voxels": [{"name": )" + JsonText(kHostile) + R"(, "color": )" + JsonText(kHostile) + "}]}",
             "voxels.json", out);
       },
       true},
      {"SDK script: an ad outcome",
       [&] {
         Write("sdk.json", R"({"ads": {"default": {"outcomes": [)" + JsonText(kHostile) + "]}}}");
         // The run refuses to start with this text, which main then logs.
         texts.push_back(Hoardmania::App::SdkScript::ApplyFile((dir / "sdk.json").string()));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    // Emptied for each case, otherwise a prefs.json left by one case could be read by the next and
    // log lines that are not its own.
    fs::remove_all(dir);
    fs::create_directories(dir);
    texts.clear();
    c.read();
    // Without this the loop below would pass on an empty list, and a reader that logs nothing
    // would look correct.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
      TestSupport::ExpectOneShortLine(text);
      // The ellipsis straight after a run of A's marks a text cut inside the long tail. Cases that
      // do not show the name must either have that mark or contain no such run at all.
      const bool cut = text.find("AAAA…") != std::string::npos;
      if (!c.showsName) {
        EXPECT_TRUE(cut || text.find("AAAA") == std::string::npos) << text.substr(0, 300);
      }
    }
    if (c.showsName) {
      // One matching text is enough, since a reader may log other lines that do not quote the
      // name.
      EXPECT_TRUE(TestSupport::SomeTextShowsEscapedAndCut(texts, kShownForged));
    }
    // Player data and the save tool's run state are static and SetUp runs once for the whole
    // table, so they are reset here before the next reader.
    Ombrel::PlayerData::Unload();
    Ombrel::SaveTool::ResetRunState();
  }
}

}  // namespace
