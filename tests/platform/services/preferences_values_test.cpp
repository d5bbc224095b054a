/*
 * Covers the values themselves: exact round trips through a file, the defaults for absent keys or
 * other types, deletion, the text form, and the refusal or mending of what cannot be stored. Tests
 * of persistence save from one store and read with a second one on the same path, as the first
 * would answer from memory. The parsing test needs no file and calls parse_value and
 * parse_type_name directly.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/services/preferences.hpp"
#include "temp_folder.hpp"

using namespace platform;
using namespace std::string_literals;
using services_test::LogRecorder;
using services_test::TempFolder;

namespace {

class PreferencesValues : public ::testing::Test {
 protected:
  // Declared before file, which is initialised from it.
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.json";
};

// Picked to expose lost digits or range: 0.1 and 1/3 have no exact binary form, -0.0 has a sign
// that == ignores, 16777216 is 2^24, above which floats no longer hit every integer, and the
// limits include the smallest subnormal.
const std::vector<float> kFloats = {0.1f,
                                    1e-30f,
                                    -0.0f,
                                    1.0f / 3.0f,
                                    16777216.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest()};
const std::vector<int> kInts = {0, 1, -1, INT_MIN, INT_MAX, 900, -1500};
// The s suffix keeps all 10 bytes of the last string; as a plain char pointer it would end after
// "nul". The others test escapes, a line break and text of several bytes per character.
const std::vector<std::string> kStrings = {"", "たろう", "★　ルール　★\nブロック", "규칙 🎾", "quote \" back \\ tab \t",
                                           "nul\0inside"s};

// "f3", "i0": built by appending, as GCC 12 at -O3 misreads "f" + std::to_string(i).
std::string key(char kind, size_t i) { return std::string(1, kind).append(std::to_string(i)); }

TEST_F(PreferencesValues, EveryValueReadsBackExactlyAfterAReload) {
  {
    Preferences p(file);
    // The letter keeps the three groups apart. A key holds one type, so a plain "0" would be
    // overwritten by the next loop.
    for (size_t i = 0; i < kFloats.size(); ++i) p.set_float(key('f', i), kFloats[i]);
    for (size_t i = 0; i < kInts.size(); ++i) p.set_int(key('i', i), kInts[i]);
    for (size_t i = 0; i < kStrings.size(); ++i) p.set_string(key('s', i), kStrings[i]);
    // The key itself is outside ASCII, not just the value.
    p.set_string("名前", "値");
    ASSERT_TRUE(p.save());
  }
  Preferences p(file);
  // Compares bits, because -0.0f == 0.0f is true and would hide a lost sign.
  for (size_t i = 0; i < kFloats.size(); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(p.get_float(key('f', i))), std::bit_cast<uint32_t>(kFloats[i]))
        << "float " << kFloats[i];
  for (size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(p.get_int(key('i', i)), kInts[i]);
  for (size_t i = 0; i < kStrings.size(); ++i) EXPECT_EQ(p.get_string(key('s', i)), kStrings[i]);
  EXPECT_EQ(p.get_string("名前"), "値");
}

// Saved, a NaN or an infinity would make the whole file unreadable at the next start.
TEST_F(PreferencesValues, NonFiniteFloatsAreReportedAndNotSet) {
  LogRecorder log;
  Preferences p(file);
  // A good value first, to show that a refused set leaves the old one in place.
  p.set_float("JumpGolfScore", 41.5f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    p.set_float("JumpGolfScore", bad);
    // The general set must refuse just as set_float does, and must not leave an empty key behind.
    p.set("fresh", PrefValue(bad));
  }
  EXPECT_EQ(p.get_float("JumpGolfScore"), 41.5f);
  EXPECT_FALSE(p.has_key("fresh"));
  // Three bad values, each tried through two calls: six lines.
  ASSERT_EQ(log.lines.size(), 6u);
  EXPECT_NE(log.lines[0].second.find("\"JumpGolfScore\" was not set"), std::string::npos) << log.lines[0].second;
  ASSERT_TRUE(p.save());
  EXPECT_EQ(Preferences(file).get_float("JumpGolfScore"), 41.5f);
}

TEST_F(PreferencesValues, AbsentKeysAndOtherTypesGiveTheDefault) {
  Preferences p(file);
  EXPECT_FALSE(p.has_key("nothing"));
  EXPECT_EQ(p.get_int("nothing"), 0);
  EXPECT_EQ(p.get_float("nothing"), 0.0f);
  EXPECT_EQ(p.get_string("nothing"), "");
  EXPECT_EQ(p.get_int("nothing", 7), 7);

  p.set_int("k", 5);
  // The stored 5 is not converted to 5.0; a type that does not match counts as absent.
  EXPECT_EQ(p.get_float("k", 2.5f), 2.5f);
  EXPECT_EQ(p.get_string("k", "x"), "x");
  p.set_string("k", "5");  // a key holds one type: the new one replaces the old
  EXPECT_EQ(p.get_int("k", -1), -1);
  EXPECT_EQ(p.get_string("k"), "5");
  p.set_float("k", 1.5f);
  // Neither the earlier 5 nor a truncated 1.5 comes back, just the default 0.
  EXPECT_EQ(p.get_int("k"), 0);
  EXPECT_EQ(p.get_float("k"), 1.5f);
}

TEST_F(PreferencesValues, DeletionsAreSavedToo) {
  {
    Preferences p(file);
    p.set_int("keep", 1);
    p.set_int("drop", 2);
    ASSERT_TRUE(p.save());
    p.delete_key("drop");
    // Deleting an absent key is harmless, and the save after it still succeeds.
    p.delete_key("never there");
    ASSERT_TRUE(p.save());
  }
  {
    Preferences p(file);
    EXPECT_TRUE(p.has_key("keep"));
    EXPECT_FALSE(p.has_key("drop"));
    // Takes effect in memory at once; the save below is what empties the file.
    p.delete_all();
    EXPECT_FALSE(p.has_key("keep"));
    ASSERT_TRUE(p.save());
  }
  EXPECT_TRUE(Preferences(file).entries().empty());
}

TEST_F(PreferencesValues, ToolsSeeEachValueAsText) {
  Preferences p(file);
  p.set_int("b", -5);
  p.set_float("a", 0.1f);
  p.set_float("c", -0.0f);
  p.set_float("d", 1e-30f);
  p.set_string("e", "たろう");
  EXPECT_EQ(p.text_of("b"), "-5");
  // The shortest text that reads back as the same float, not the longer 0.100000001.
  EXPECT_EQ(p.text_of("a"), "0.1");
  EXPECT_EQ(p.text_of("c"), "-0");
  EXPECT_EQ(p.text_of("d"), "1e-30");
  EXPECT_EQ(p.text_of("e"), "たろう");
  EXPECT_EQ(p.text_of("none"), std::nullopt);
  EXPECT_EQ(p.type_of_key("b"), PrefType::int_value);
  EXPECT_EQ(p.type_of_key("none"), std::nullopt);

  auto entries = p.entries();
  ASSERT_EQ(entries.size(), 5u);
  // Entries come sorted by key, not in the order they were set: "b" went in first but is second
  // here.
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].type, PrefType::float_value);
  EXPECT_EQ(entries[1].key, "b");
  EXPECT_EQ(type_name(entries[1].type), "int");
  EXPECT_EQ(entries[4].text, "たろう");
}

TEST(PrefValueText, ParsesOnlyWholeValuesOfTheType) {
  struct Case {
    PrefType type;
    const char* text;
    std::optional<PrefValue> expected;
  };
  // No expected value means the text is refused. 2147483648 is INT_MAX + 1, and 1e39 is beyond the
  // largest float, about 3.4e38. Leading spaces and trailing characters are refused too. Empty
  // text is no number but is a valid string.
  const Case cases[] = {
      {PrefType::int_value, "12", PrefValue(12)},
      {PrefType::int_value, "-2147483648", PrefValue(INT_MIN)},
      {PrefType::int_value, "2147483648", std::nullopt},
      {PrefType::int_value, "12.5", std::nullopt},
      {PrefType::int_value, "", std::nullopt},
      {PrefType::int_value, " 1", std::nullopt},
      {PrefType::float_value, "0.1", PrefValue(0.1f)},
      {PrefType::float_value, "1e-30", PrefValue(1e-30f)},
      {PrefType::float_value, "3", PrefValue(3.0f)},
      {PrefType::float_value, "abc", std::nullopt},
      {PrefType::float_value, "1.5x", std::nullopt},
      {PrefType::float_value, "nan", std::nullopt},
      {PrefType::float_value, "inf", std::nullopt},
      {PrefType::float_value, "-infinity", std::nullopt},
      {PrefType::float_value, "1e39", std::nullopt},
      {PrefType::string_value, "", PrefValue(""s)},
      {PrefType::string_value, "ok go", PrefValue("ok go"s)},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_value(c.type, c.text), c.expected) << type_name(c.type) << " " << c.text;
  EXPECT_EQ(parse_type_name("float"), PrefType::float_value);
  // The name has to match a known type; "double" is not taken as another word for float.
  EXPECT_EQ(parse_type_name("double"), std::nullopt);
}

TEST_F(PreferencesValues, BrokenUtf8IsMendedSoTheStoreStillSaves) {
  Preferences p(file);
  // The byte 0xff cannot occur in UTF-8. It is replaced by EF BF BD, the encoding of U+FFFD,
  // already when set, as the read before the save shows.
  p.set_string("name", "ab\xff");
  EXPECT_EQ(p.get_string("name"), "ab\xEF\xBF\xBD");
  ASSERT_TRUE(p.save());
  EXPECT_EQ(Preferences(file).get_string("name"), "ab\xEF\xBF\xBD");
}

}  // namespace
