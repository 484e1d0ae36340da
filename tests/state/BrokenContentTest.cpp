/*
 * Loads deliberately damaged copies of the game content and checks that the loader reports each
 * mistake and keeps the rest. SetUp copies the content folder to a temporary one, a test edits the
 * text of one or more files there, and Load then reads the whole folder. Problems are expected in
 * GameContent::issues, where HasIssue looks for them by file, entry and message. The edits search
 * for literal text or patterns in the real content, so rewording that content can make a test fail
 * before the loader is even called.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "state/GameContentLoader.h"

using namespace Ombrel;
namespace fs = std::filesystem;

namespace {

// A copy of the shipped content with one file changed.
class BrokenContentTest : public ::testing::Test {
 protected:
  // The table test also calls this once per case, so it has to work when the folder already
  // exists: it clears it and copies everything afresh. The test name and process id keep parallel
  // runs apart.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("hm-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only files directly in the content folder are copied; subfolders are not followed.
    for (const auto& file : fs::directory_iterator(HM_CONTENT_DIR))
      if (file.is_regular_file()) fs::copy_file(file.path(), dir / file.path().filename());
  }
  void TearDown() override { fs::remove_all(dir); }

  // A file that cannot be opened gives an empty string, which the callers then report as text not
  // found.
  std::string Text(const std::string& file) const {
    std::ifstream in(dir / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(dir / file, std::ios::trunc) << text;
  }
  // Changes the first occurrence only. The ASSERT leaves just this helper, so after a miss the
  // calling test carries on with an unchanged file, already marked as failed.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::string s = Text(file);
    size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    s.replace(at, from.size(), to);
    Write(file, s);
  }
  // The first match of `pattern` after `anchor` (an entry's id) becomes `to`: the mistake lands in that entry
  // whatever the content's numbers are.
  void ReplaceAfter(const std::string& file, const std::string& anchor, const std::string& pattern,
                    const std::string& to) {
    std::string s = Text(file);
    const size_t at = s.find(anchor);
    ASSERT_NE(at, std::string::npos) << anchor << " not in " << file;
    std::smatch match;
    // This needs a name of its own: the match keeps iterators into the string, so it must outlive
    // the search.
    const std::string rest = s.substr(at);
    ASSERT_TRUE(std::regex_search(rest, match, std::regex(pattern))) << pattern << " not after " << anchor;
    // The match position counts from the anchor, not from the start of the file. With the anchor
    // at 500 and a match at 40, the replacement starts at 540.
    s.replace(at + static_cast<size_t>(match.position(0)), static_cast<size_t>(match.length(0)), to);
    Write(file, s);
  }
  std::unique_ptr<GameContent> Load() { return GameContentLoader::Load(dir.string()); }
  // The file is compared by its ending, so a leading path does not matter, and the message by a
  // part of it. The entry must be equal, and an empty one stands for an issue tied to no single
  // entry.
  static bool HasIssue(const GameContent& c, const std::string& file, const std::string& entry,
                       const std::string& message) {
    for (const auto& issue : c.issues)
      if (issue.file.ends_with(file) && issue.entry == entry && issue.message.find(message) != std::string::npos)
        return true;
    return false;
  }
  // Lists every issue found, so that a failed expectation shows what the loader said instead.
  static std::string All(const GameContent& c) {
    std::string text;
    for (const auto& issue : c.issues) text += issue.Describe() + "\n";
    return text;
  }
  fs::path dir;
};

TEST_F(BrokenContentTest, EachMistakeIsNamedByFileEntryAndField) {
  // One mistake and the issue it must cause. Without an anchor, `from` is literal text handled by
  // Replace; with one, it is a regular expression handled by ReplaceAfter.
  struct Case {
    const char* file;
    const char* from;  // the text replaced, or with `anchor` the first match of this pattern after it
    const char* to;
    // The file blamed can differ from the file edited: names removed from rival_names.txt are
    // reported under game_data.json.
    const char* issueFile;
    // Likewise the entry blamed may be the one that refers to the change: renaming diamond_cat is
    // reported at golden_cat, whose evolved form is now missing.
    const char* entry;
    // Some messages depend on amounts in the content. A special bot start covers four entries, so
    // with 8 of them start 4 fits (4 to 7), while start 6 would need 6 to 9.
    const char* message;
    const char* anchor = nullptr;
  } cases[] = {
      {"bots.json", R"("id": "normal_cat", "bot_name": "Cat", "bodyTemplate": "bot_cat", "rarityType": "Common")",
       R"("id": "normal_cat", "bot_name": "Cat", "bodyTemplate": "bot_cat", "rarityType": "Comon")", "bots.json",
       "normal_cat", "unknown value 'Comon'"},
      {"items.json", R"("id": "item_hammer", "itemType": "Weapon")", R"("id": "item_hammer", "itemType": "Weapn")",
       "items.json", "item_hammer", "unknown value 'Weapn'"},
      {"items.json", R"("id": "item_frying_pan")", R"("id": "item_baseball")", "items.json", "item_baseball",
       "duplicate item id 'item_baseball'"},
      {"bots.json", R"("id": "diamond_cat")", R"("id": "diamond_kitty")", "bots.json", "golden_cat",
       "no evolved form 'diamond_cat'"},
      {"bots.json", R"("id": "golden_dog")", R"("id": "shiny_dog")", "bots.json", "shiny_dog",
       "must carry the word 'golden'"},
      {"game_data.json", R"("lstModelCharacter": ["item_candy", "item_quokka", "item_robot", "item_ninja"])",
       R"("lstModelCharacter": [])", "game_data.json", "", "at least one character model is required"},
      {"game_data.json", R"("specialBotStarts": [0, 4])", R"("specialBotStarts": [0, 6])", "game_data.json", "",
       "start 6 needs specialBot entries 6 to 9, but it holds 8"},
      {"game_data.json", R"("dragonVehicleSO": "vehicle_dragon")", R"("dragonVehicleSO": "pet_puppy")",
       "game_data.json", "", "is not a Vehicle"},
      {"rival_names.txt", "Juno, Bolt, Koko, Vex, Tango", "", "game_data.json", "", "holds 7 rival names"},
      {"fashion.json", R"("hideSlotWhenEquip": ["Hair"])", R"("hideSlotWhenEquip": ["Hairs"])", "fashion.json",
       "hat_helmet", "unknown value 'Hairs'"},
      {"bots.json", R"("cost": \d+)", R"("cost": "cheap")", "bots.json", "normal_cat",
       "expected a whole number, found a text", R"("id": "normal_cat")"},
      {"items.json", R"("id": "pet_puppy", "itemType": "Pet", "icon": "icon_pet_puppy")",
       R"("id": "pet_puppy", "itemType": "Pet", "icon": "icon_pet_pupy")", "items.json", "pet_puppy",
       "sprite 'icon_pet_pupy' is not described"},
      {"bots.json", R"("audioClip": "bot_cat", "matColorType": "mat_golden")",
       R"("audioClip": "bot_cat", "matColorType": "mat_gold")", "bots.json", "golden_cat",
       "material 'mat_gold' is not described"},
      {"materials.json", R"("color": "#[0-9a-fA-F]+")", R"("color": "gold")", "materials.json", "mat_golden",
       "expected a colour", R"("name": "mat_golden")"},
      {"materials.json", R"("cover": [0-9.]+)", R"("cover": 8)", "materials.json", "mat_golden", "from 0 to 1",
       R"("name": "mat_golden")"},
  };
  for (const Case& c : cases) {
    // Each case starts from an intact copy, so the mistakes do not add up. The first pass simply
    // repeats the copy the framework has already made.
    SetUp();
    if (c.anchor != nullptr)
      ReplaceAfter(c.file, c.anchor, c.from, c.to);
    else
      Replace(c.file, c.from, c.to);
    std::unique_ptr<GameContent> content = Load();
    EXPECT_TRUE(HasIssue(*content, c.issueFile, c.entry, c.message)) << c.message << "\nfound:\n" << All(*content);
    // The framework calls TearDown once more after the last case, which is harmless because
    // remove_all accepts a folder that is gone.
    TearDown();
  }
}

TEST_F(BrokenContentTest, BadEntriesAreLeftOutAndTheRestStaysUsable) {
  // Counted before the edits, so the test does not depend on how many items the content holds.
  const size_t intactItems = Load()->items.size();
  ReplaceAfter("bots.json", R"("id": "normal_cat")", R"("colorType": "Normal")", R"("colorType": "Purple")");
  // Gives the frying pan the id of the baseball item, so two entries now claim item_baseball. The
  // template name checked below tells which one survived.
  Replace("items.json", R"("id": "item_frying_pan")", R"("id": "item_baseball")");
  std::unique_ptr<GameContent> content = Load();
  EXPECT_EQ(content->FindBot("normal_cat"), nullptr);
  EXPECT_NE(content->FindBot("golden_cat"), nullptr);
  ASSERT_NE(content->FindItem("item_baseball"), nullptr);
  EXPECT_EQ(content->FindItem("item_baseball")->itemTemplate.name, "weapon_baseball");  // the first one stays
  EXPECT_EQ(content->items.size(), intactItems - 1) << "only the second of the two ids is left out";
}

TEST_F(BrokenContentTest, AnUnreadableOrMissingFileIsAClearErrorAndLeavesItsPartEmpty) {
  // The text breaks off inside the first bot, so the file exists but cannot be parsed, unlike
  // items.json, which is removed altogether.
  std::ofstream(dir / "bots.json", std::ios::trunc) << "{\"bots\": [ {\"id\": \"normal_cat\",";
  fs::remove(dir / "items.json");
  std::unique_ptr<GameContent> content = Load();
  EXPECT_TRUE(content->bots.empty());
  EXPECT_TRUE(content->items.empty());
  EXPECT_TRUE(HasIssue(*content, "bots.json", "", "not valid JSON"));
  EXPECT_TRUE(HasIssue(*content, "items.json", "", "file is missing"));
  // Checks that rely on the lost parts still run: the absent item and the bot that game_data.json
  // names are reported as well as the file errors themselves.
  EXPECT_TRUE(HasIssue(*content, "items.json", "", "no item 'item_baseball'"));
  EXPECT_TRUE(HasIssue(*content, "game_data.json", "", "no bot with the id 'normal_kraken'"));
  EXPECT_FALSE(content->fashion.empty());  // the other files still load
}

}  // namespace
