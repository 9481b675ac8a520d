// The record reader: any text reads or is refused without a crash, and a
// record that reads, written back out, reads again to the same values.
#include <cstdint>
#include <optional>

#include "FuzzCheck.h"
#include "engine/net/RecordReader.h"
#include "engine/net/RecordWriter.h"

namespace {

struct Pen {
  int32_t id = -1;
  float depth = 0;
  std::vector<std::string> animals;
  std::vector<int32_t> feeds;
  std::vector<Pen> pens;  // pens inside the pen, as deep as the text goes
  bool operator==(const Pen&) const = default;
};

struct Zoo {
  int32_t count = 0;
  int64_t opened = 0;
  float area = 0;
  bool open = false;
  std::string title;
  Pen entrance;
  std::optional<Pen> exit;  // present only when sent
  std::vector<Pen> pens;
  bool operator==(const Zoo&) const = default;
};

template <class R>
void Fields(R& r, Pen& p) {
  r.Int("Id", p.id);
  r.Float("Depth", p.depth);
  r.Strings("Animals", p.animals);
  r.Ints("Feeds", p.feeds);
  r.Records("Pens", p.pens);
}

template <class R>
void Fields(R& r, Zoo& z) {
  r.Int("Count", z.count);
  r.Int64("Opened", z.opened);
  r.Float("Area", z.area);
  r.Bool("Open", z.open);
  r.String("Title", z.title);
  r.Record("Entrance", z.entrance);
  r.Record("Exit", z.exit);
  r.Records("Pens", z.pens);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Zoo zoo;
  if (!eng::RecordReader::Parse(fuzz::Text(data, size), zoo, "Fuzz/Zoo")) {
    fuzz::Check(zoo == Zoo{}, "a refused text leaves the record as it was");
    return 0;
  }
  std::string written = eng::RecordWriter::Write(zoo);
  Zoo again;
  fuzz::Check(eng::RecordReader::Parse(written, again, "Fuzz/Zoo").ok, "a written record reads");
  fuzz::Check(again == zoo, "a written record reads to the same values");
  fuzz::Check(eng::RecordWriter::Write(again) == written, "a record read back writes the same text");
  return 0;
}
