/*
 * Reads JSON text into plain structs through eng::RecordReader, writes them back through
 * eng::RecordWriter, and checks values, defaults and error texts. Each struct has a Fields
 * template that names its members once for both directions, and nested records and lists reach the
 * Fields of their own type. One table covers what is accepted or refused; the later tests cover
 * what happens to a record that already holds values, and the round trip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/LogCapture.h"
#include "engine/net/RecordReader.h"
#include "engine/net/RecordWriter.h"

namespace {

// The default size is 3 rather than 0, so a member left out of the JSON can be told from one read
// as zero.
struct Label {
  std::string text;
  int32_t size = 3;
  bool operator==(const Label&) const = default;
};

struct Book {
  std::string title;
  int32_t pages = 0;
  std::vector<std::string> tags;
  bool operator==(const Book&) const = default;
};

// Has a member for each kind of field the reader offers. The defaults are mostly distinctive:
// `codes` starts with one entry, so a list that was appended to instead of replaced would show.
struct Shelf {
  int32_t id = 7;
  int64_t stamp = -1;
  float weight = 0.5f;
  bool open = false;
  std::string name = "none";
  Label label;
  std::vector<Book> books;
  std::vector<int32_t> codes{4};
  std::vector<std::string> notes;
  // Stays empty when the JSON has no "Sign"; an empty object there gives a Label with its
  // defaults.
  std::optional<Label> sign;
  bool operator==(const Shelf&) const = default;
};

// `R` is either the reader or the writer, so one list of names serves both and they can't drift
// apart. The strings are the JSON keys.
template <class R>
void Fields(R& r, Label& l) {
  r.String("Text", l.text);
  r.Int("Size", l.size);
}

template <class R>
void Fields(R& r, Book& b) {
  r.String("Title", b.title);
  r.Int("Pages", b.pages);
  r.Strings("Tags", b.tags);
}

// Keys match by exact case: "id" and "ID" are unknown members and leave `id` alone. A member added
// to Shelf has to be added here too, or it is neither read nor written.
template <class R>
void Fields(R& r, Shelf& s) {
  r.Int("Id", s.id);
  r.Int64("Stamp", s.stamp);
  r.Float("Weight", s.weight);
  r.Bool("Open", s.open);
  r.String("Name", s.name);
  r.Record("Label", s.label);
  r.Records("Books", s.books);
  r.Ints("Codes", s.codes);
  r.Strings("Notes", s.notes);
  // The same call as for "Label", but on an optional: the record is created only if the key is
  // present.
  r.Record("Sign", s.sign);
}

// Gives a default Shelf with some members changed, so a case states only what differs from the
// defaults.
Shelf With(const std::function<void(Shelf&)>& change) {
  Shelf s;
  change(s);
  return s;
}

// Nested(2) gives {"Deep":[[]]}, which is three levels deep, since the outer object counts as one.
// "Deep" is no member of Shelf, so the depth limit also holds inside ignored values.
std::string Nested(int arrays) { return R"({"Deep":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}"; }

struct Case {
  const char* what;
  std::string json;
  std::string error;  // the start of the status's error; empty when the text reads
  Shelf expected{};   // when it reads
};

// The second book has only a title, so its pages and tags must come out as Book's defaults.
const std::string kAll = R"({"Id":12,"Stamp":1700000000123,"Weight":2.25,"Open":true,"Name":"Oak",
  "Label":{"Text":"A","Size":9},
  "Books":[{"Title":"X","Pages":10,"Tags":["t"]},{"Title":"Y"}],
  "Codes":[1,-2],"Notes":["n1","n2"]})";

const Shelf kAllRead = With([](Shelf& s) {
  // The values are positional and must follow the order of Shelf's members. `sign` is not given
  // and stays empty.
  s = {12, 1700000000123, 2.25f, true, "Oak", {"A", 9}, {{"X", 10, {"t"}}, {"Y", 0, {}}}, {1, -2}, {"n1", "n2"}};
});

std::vector<Case> Cases() {
  // With a limit of 32, depth - 1 arrays plus the object make exactly 32 levels and pass; one more
  // array makes 33 and is refused.
  const int depth = eng::RecordReader::kMaxDepth;
  // Integers are judged by how they are written as well as by range: 2.0 and 3e0 are whole
  // numbers, yet both are refused. 3.5e38 fits a double but not a float, so it is an error of that
  // member, while 1e400 fits neither and makes the whole text invalid JSON. Error paths name the
  // member and count list items from 0, as in "Books[2].Pages" for the third book.
  return {
      {"all members", kAll, "", kAllRead},
      {"missing members keep their defaults", "{}", "", Shelf{}},
      {"a nested record missing members keeps their defaults", R"({"Label":{"Text":"B"}})", "",
       With([](Shelf& s) { s.label.text = "B"; })},
      {"unknown members are ignored", R"({"id":1,"ID":2,"Extra":{"x":[null]},"Name":"Elm"})", "",
       With([](Shelf& s) { s.name = "Elm"; })},
      {"an optional record that is sent", R"({"Sign":{"Size":1}})", "", With([](Shelf& s) {
         s.sign = Label{"", 1};
       })},
      {"an optional record sent empty", R"({"Sign":{}})", "", With([](Shelf& s) { s.sign = Label{}; })},
      {"an optional record of the wrong type", R"({"Sign":null})", "Sign: expected an object, got null"},
      {"an optional record's member wrong", R"({"Sign":{"Text":1}})", "Sign.Text: expected a string, got 1"},
      {"an empty list replaces the default", R"({"Codes":[]})", "", With([](Shelf& s) { s.codes.clear(); })},
      {"int32 upper edge", R"({"Id":2147483647})", "", With([](Shelf& s) { s.id = 2147483647; })},
      {"int32 lower edge", R"({"Id":-2147483648})", "", With([](Shelf& s) { s.id = -2147483647 - 1; })},
      {"int32 above range", R"({"Id":2147483648})", "Id: expected a 32-bit integer, got 2147483648"},
      {"int32 below range", R"({"Id":-2147483649})", "Id: expected a 32-bit integer"},
      {"int32 far beyond uint64", R"({"Id":18446744073709551616})", "Id: expected a 32-bit integer"},
      {"fraction in an int", R"({"Id":1.5})", "Id: expected a 32-bit integer, got 1.5"},
      {"whole number written as a float", R"({"Id":2.0})", "Id: expected a 32-bit integer"},
      {"int64 edges", R"({"Stamp":-9223372036854775808,"Codes":[-2147483648,2147483647]})", "", With([](Shelf& s) {
         // Both ends of each range must read exactly, without passing through a double, which
         // can't hold every 64-bit integer.
         s.stamp = INT64_MIN;
         s.codes = {INT32_MIN, INT32_MAX};
       })},
      {"int64 above range", R"({"Stamp":9223372036854775808})", "Stamp: expected a 64-bit integer"},
      {"int64 below range", R"({"Stamp":-9223372036854775809})", "Stamp: expected a 64-bit integer"},
      {"float largest", R"({"Weight":3.4028234e38})", "", With([](Shelf& s) { s.weight = 3.4028234e38f; })},
      {"float overflow", R"({"Weight":3.5e38})", "Weight: expected a float"},
      {"float beyond double", R"({"Weight":1e400})", "invalid JSON"},
      {"float from an integer", R"({"Weight":-3})", "", With([](Shelf& s) { s.weight = -3; })},
      {"int as a string", R"({"Id":"12"})", "Id: expected a 32-bit integer, got string"},
      {"int64 as a bool", R"({"Stamp":true})", "Stamp: expected a 64-bit integer, got boolean"},
      {"float as null", R"({"Weight":null})", "Weight: expected a float, got null"},
      {"bool as a number", R"({"Open":1})", "Open: expected a boolean, got 1"},
      {"string as a number", R"({"Name":5})", "Name: expected a string, got 5"},
      {"record as an array", R"({"Label":[]})", "Label: expected an object, got array"},
      {"nested member wrong", R"({"Label":{"Size":"big"}})", "Label.Size: expected a 32-bit integer"},
      {"list as an object", R"({"Books":{}})", "Books: expected an array, got object"},
      {"list item not a record", R"({"Books":[{},3]})", "Books[1]: expected an object, got 3"},
      {"nested list element wrong", R"({"Books":[{},{"Title":"Z"},{"Pages":1.5}]})",
       "Books[2].Pages: expected a 32-bit integer, got 1.5"},
      {"list inside a list item wrong", R"({"Books":[{"Tags":["a",null]}]})",
       "Books[0].Tags[1]: expected a string, got null"},
      {"int list item wrong", R"({"Codes":[1,2,3e0]})", "Codes[2]: expected a 32-bit integer"},
      {"string list item wrong", R"({"Notes":[[]]})", "Notes[0]: expected a string, got array"},
      {"depth at the limit", Nested(depth - 1), "", Shelf{}},
      {"depth past the limit", Nested(depth), "nested deeper than 32 levels"},
      {"depth far past the limit", Nested(200000), "nested deeper than 32 levels"},
      {"invalid JSON text", R"({"Id":1,)", "invalid JSON"},
      {"empty text", "", "invalid JSON"},
      {"text after the object", R"({"Id":1} {})", "invalid JSON"},
      {"top level an array", "[]", "not a JSON object, got array"},
      {"top level a number", "12", "not a JSON object, got number"},
      {"top level null", "null", "not a JSON object, got null"},
  };
}

TEST(RecordReader, ReadsOrRefusesEachCase) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Made anew for each case, so the counts below see only that case's messages.
    test::LogCapture log;
    Shelf shelf;
    eng::RecordStatus status = eng::RecordReader::Parse(c.json, shelf, "Shelf");
    if (c.error.empty()) {
      EXPECT_TRUE(status.ok) << status.error;
      EXPECT_EQ(shelf, c.expected);
      // A successful read must be silent, also when unknown members were skipped.
      EXPECT_TRUE(log.empty()) << log.text();
    } else {
      EXPECT_FALSE(status.ok);
      // rfind from position 0 can match only at the start, so this tests that the error begins
      // with the expected text.
      EXPECT_EQ(status.error.rfind(c.error, 0), 0u) << status.error;
      // The failure is logged once, with the name given to Parse in front of it.
      EXPECT_EQ(log.Count("Shelf: " + c.error), 1) << log.text();
    }
  }
}

TEST(RecordReader, AFailedReadLeavesTheRecordAsItWas) {
  // Starts from a filled record, because a reset to defaults would go unnoticed in a default one.
  Shelf shelf = kAllRead;
  // Members before the wrong one would be read, and the list half filled.
  test::LogCapture log;
  auto status =
      eng::RecordReader::Parse(R"({"Id":1,"Name":"Ash","Books":[{"Title":"Q"},{"Pages":"x"}]})", shelf, "Shelf");
  EXPECT_FALSE(status.ok);
  // Reading is all or nothing: the error sits in Books[1].Pages, yet the new id, name and first
  // book must not show either.
  EXPECT_EQ(shelf, kAllRead);
}

TEST(RecordReader, MissingMembersKeepWhatTheRecordHeld) {
  Shelf shelf = kAllRead;
  ASSERT_TRUE(eng::RecordReader::Parse(R"({"Id":5,"Label":{"Size":1}})", shelf, "Shelf").ok);
  // Nested records are merged and not replaced: the label's size goes from 9 to 1 while its text
  // stays "A".
  Shelf expected = kAllRead;
  expected.id = 5;
  expected.label.size = 1;
  EXPECT_EQ(shelf, expected);
}

TEST(RecordWriter, WrittenRecordsReadBackTheSame) {
  for (const Shelf& written : {kAllRead, Shelf{}, With([](Shelf& s) {
                                 // Values that are easy to lose in text: a float near the top of
                                 // its range, the lowest 64-bit integer, and characters that JSON
                                 // has to escape.
                                 s.weight = 3.4028234e38f;
                                 s.stamp = INT64_MIN;
                                 s.name = "quote \" and \\ and \n";
                               }),
                               With([](Shelf& s) {
                                 // Covers a set optional; in the other records it is unset and
                                 // must be left out, since the reader refuses null and would turn
                                 // {} into a Label.
                                 s.sign = Label{"S", 2};
                               })}) {
    std::string text = eng::RecordWriter::Write(written);
    // Starts from values unlike the defaults, so a member the writer skipped would be noticed: the
    // default id 7 would read back as 0. Empty lists must be written as well, or the leftover "x"
    // would remain in `notes`.
    Shelf read = With([](Shelf& s) { s = {0, 0, 0, false, "", {"", 0}, {{}}, {}, {"x"}}; });
    ASSERT_TRUE(eng::RecordReader::Parse(text, read, "Shelf").ok) << text;
    EXPECT_EQ(read, written) << text;
  }
}

}  // namespace
