/*
 * Checks typed reads from a JSON document when the data is good, of the wrong type, absent or
 * unparsable. A failed read returns its fallback and adds an issue to the document instead of
 * throwing, so each test reads first and then inspects the issue list. Issues keep the order in
 * which they arose, which makes the order of the reads part of what is expected.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/content/DataDocument.h"

using Platform::DataDocument;
using Platform::DataIssue;
using Platform::DataNode;

namespace {

constexpr std::array<Platform::EnumName, 2> kColors{{{"Normal", 0}, {"Golden", 1}}};

DataDocument Doc(const std::string& text) { return DataDocument::Parse(text, "bots.json"); }

TEST(DataNodeTest, TypedReadsGiveTheValueOrTheFallbackAndReportWhereItWentWrong) {
  DataDocument doc = Doc(R"({"bots": [
      {"id": "normal_cat", "cost": 100, "income": "5", "colorType": "Golden", "big": 3000000000, "f": 1.5},
      {"cost": 2.5, "colorType": "Golded"}]})");
  std::vector<DataNode> bots = doc.root()["bots"].Elements();
  ASSERT_EQ(bots.size(), 2u);
  EXPECT_EQ(bots[0]["id"].String(), "normal_cat");
  EXPECT_EQ(bots[0]["cost"].Int64(), 100);
  // The income is a quoted 5. Text is not converted to a number, so the fallback 7 comes back and
  // an issue is recorded.
  EXPECT_EQ(bots[0]["income"].Int64(7), 7);
  EXPECT_EQ(bots[0]["colorType"].Enum(kColors, -1), 1);
  // 3000000000 is above the 32-bit limit of 2147483647, so this read falls back and reports, while
  // the 64-bit read of the same field succeeds.
  EXPECT_EQ(bots[0]["big"].Int32(-1), -1);
  EXPECT_EQ(bots[0]["big"].Int64(), 3000000000);
  EXPECT_FLOAT_EQ(bots[0]["f"].Float(), 1.5f);
  EXPECT_FLOAT_EQ(bots[0]["cost"].Float(), 100.0f);  // whole numbers read as floats
  EXPECT_EQ(bots[0]["missing"].String("x"), "x");    // absent and optional: silent
  EXPECT_EQ(bots[1]["cost"].Int64(), 0);
  EXPECT_EQ(bots[1]["colorType"].Enum(kColors, -1), -1);
  bots[1]["id"].Require();

  // One row for each failed read, in call order. The entry is the id of the list element around
  // the field, and is empty for the second bot, which has no id.
  struct Expected {
    const char* path;
    const char* entry;
    const char* message;
  } expected[] = {
      {"bots[0].income", "normal_cat", "expected a whole number, found a text"},
      {"bots[0].big", "normal_cat", "out of range"},
      {"bots[1].cost", "", "expected a whole number, found a decimal number"},
      {"bots[1].colorType", "", "unknown value 'Golded' (expected one of Normal, Golden)"},
      {"bots[1].id", "", "missing required field"},
  };
  ASSERT_EQ(doc.issues().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const DataIssue& issue = doc.issues()[i];
    EXPECT_EQ(issue.file, "bots.json");
    EXPECT_EQ(issue.path, expected[i].path);
    EXPECT_EQ(issue.entry, expected[i].entry);
    EXPECT_NE(issue.message.find(expected[i].message), std::string::npos) << issue.message;
  }
  EXPECT_EQ(doc.issues()[0].Describe(),
            "bots.json: entry 'normal_cat' at bots[0].income: expected a whole number, found a text");
}

TEST(DataNodeTest, BrokenTextAndMissingFilesAreIssuesNotExceptions) {
  DataDocument broken = Doc("{\"bots\": [1, 2,]}");
  EXPECT_FALSE(broken.loaded());
  ASSERT_EQ(broken.issues().size(), 1u);
  EXPECT_NE(broken.issues()[0].message.find("not valid JSON"), std::string::npos);
  EXPECT_NE(broken.issues()[0].message.find("line 1"), std::string::npos);
  EXPECT_FALSE(broken.root().exists());
  EXPECT_TRUE(broken.root()["bots"].Elements().empty());  // reads on a missing root stay quiet

  DataDocument missing = DataDocument::LoadFile("/nonexistent/dir/items.json");
  EXPECT_FALSE(missing.loaded());
  ASSERT_EQ(missing.issues().size(), 1u);
  EXPECT_EQ(missing.issues()[0].file, "/nonexistent/dir/items.json");
}

TEST(DataNodeTest, AnObjectWithTooManyKeysFailsTheDocumentInsteadOfParsingForMinutes) {
  std::string text = "{\"bots\": [{\"id\": \"a\"}], \"many\": {";
  // Counting up to and including the limit gives one key more than is allowed. The bots list
  // before it is well formed, yet it must not be readable afterwards: the whole document fails.
  for (std::size_t i = 0; i <= DataDocument::kMaxObjectKeys; ++i) {
    text += std::string(i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  }
  text += "}}";
  DataDocument doc = Doc(text);
  EXPECT_FALSE(doc.loaded());
  ASSERT_EQ(doc.issues().size(), 1u);
  EXPECT_EQ(doc.issues()[0].message, "an object has more than 1024 keys");
  EXPECT_FALSE(doc.root().exists());
}

TEST(DataNodeTest, ListsAndKeysKeepFileOrderAndReportTheWrongShape) {
  DataDocument doc = Doc(R"({"z": 1, "a": 2, "names": ["x", 3, "y"], "notList": {"k": 1}})");
  EXPECT_EQ(doc.root().Keys(), (std::vector<std::string>{"z", "a", "names", "notList"}));
  // The number is left out and reported at its own index, while the strings on both sides of it
  // are kept.
  EXPECT_EQ(doc.root()["names"].Strings(), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(doc.root()["notList"].Elements().empty());
  ASSERT_EQ(doc.issues().size(), 2u);
  EXPECT_EQ(doc.issues()[0].path, "names[1]");
  EXPECT_EQ(doc.issues()[1].path, "notList");
}

// Every key nobody looked up is named where it sits, inside what was looked up and inside its lists; what was never
// looked up is named once, not walked into. Untrusted keys are quoted, escaped and cut.
TEST(DataNodeTest, KeysNoReaderTookAreReportedWhereTheySit) {
  const std::string longKey(200, 'k');
  DataDocument doc = Doc(R"({"ads": {"default": {"outcome": ["fill"], "loadDelay": 2}},
                             "adz": {"inner": 1},
                             "press": [{"second": 1, "buton": "B"}],
                             "bad\u0007key": 1, ")" + longKey + R"(": 1})");
  DataNode root = doc.root();
  // Reaching loadDelay also takes ads and default on the way, so only the neighbouring outcome is
  // left over at that level.
  root["ads"]["default"]["loadDelay"].Float();
  for (const DataNode& press : root["press"].Elements()) press["second"].Float();
  root["not there"].Float();
  // This has to follow the reads, because a key that has not been looked up by now counts as
  // unknown.
  doc.ReportUntakenKeys();
  std::vector<std::string> found;
  for (const DataIssue& issue : doc.issues()) found.push_back(issue.path + " " + issue.message);
  // Keys at the root have an empty path, hence the leading space in those rows. The key of 200
  // letters is cut to 48 and followed by dots, and looking up an absent key adds no row.
  EXPECT_EQ(found, (std::vector<std::string>{"ads.default unknown key \"outcome\"", " unknown key \"adz\"",
                                              "press[0] unknown key \"buton\"", " unknown key \"bad\\u0007key\"",
                                              " unknown key \"" + longKey.substr(0, 48) + "\"..."}));
}

}  // namespace
