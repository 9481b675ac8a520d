#pragma once
// Reads a JSON object into a plain record, strictly.
//
// A record type declares its members once, in a free function found by ADL:
//   template <class R> void Fields(R& r, Shelf& s) {
//     r.Int("Id", s.id);
//     r.String("Name", s.name);
//     r.Records("Books", s.books);
//   }
// and is read with RecordReader::Parse(text, shelf, "Shelf"). RecordWriter
// walks the same function to write a record back out.
//
// The rules:
// - The text is one JSON object; anything else does not parse.
// - Members are matched by their exact names (case-sensitive). Members the
//   record does not declare are ignored; a declared member that is missing
//   keeps the record's default. A list that is present replaces the default
//   list, its records each starting from their own defaults. A record held in
//   a std::optional stays empty when its member is missing, so a reader can
//   tell "not sent" from "sent with default values".
// - A member of the wrong type (null included) fails the whole record. Int is
//   32-bit and Int64 64-bit, written as whole numbers: a number outside the
//   range or written with a fraction or an exponent (2.0, 1e2) is the wrong
//   type. Float takes any number that is finite as a float.
// - Text nested deeper than kMaxDepth arrays and objects does not parse.
// - Parse never throws. On failure the record is left as it was, the status
//   names the member (e.g. "Scenarios[2].Rules[0].Count: ...") and the error
//   goes to the debug log.

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct RecordStatus {
  bool ok = true;
  std::string error;  // the member's path and what was wrong with it
  explicit operator bool() const { return ok; }
};

class RecordReader;

template <class T>
concept ReadableRecord = std::default_initializable<T> && std::copyable<T> && requires(RecordReader& r, T& t) {
  Fields(r, t);
};

class RecordReader {
 public:
  static constexpr int kMaxDepth = 32;

  // Reads `text` into `record`; `what` names the record in the log line.
  template <ReadableRecord T>
  static RecordStatus Parse(std::string_view text, T& record, std::string_view what) {
    nlohmann::json doc;
    RecordStatus status = ParseObject(text, doc);
    T read = record;
    if (status) {
      RecordReader r(doc);
      Fields(r, read);
      status = r.status_;
    }
    if (status)
      record = std::move(read);
    else
      LogFailure(what, status);
    return status;
  }

  void Int(const char* name, int32_t& v);
  void Int64(const char* name, int64_t& v);
  void Float(const char* name, float& v);
  void Bool(const char* name, bool& v);
  void String(const char* name, std::string& v);
  void Ints(const char* name, std::vector<int32_t>& v);
  void Strings(const char* name, std::vector<std::string>& v);

  template <ReadableRecord T>
  void Record(const char* name, T& v) {
    At(name, [&](const nlohmann::json& j) { ReadRecord(j, v); });
  }

  template <ReadableRecord T>
  void Record(const char* name, std::optional<T>& v) {
    At(name, [&](const nlohmann::json& j) {
      T item = v.value_or(T{});
      ReadRecord(j, item);
      v = std::move(item);
    });
  }

  template <ReadableRecord T>
  void Records(const char* name, std::vector<T>& v) {
    ReadList(name, v, [this](const nlohmann::json& j, T& item) { ReadRecord(j, item); });
  }

 private:
  explicit RecordReader(const nlohmann::json& top) : object_(&top) {}

  static RecordStatus ParseObject(std::string_view text, nlohmann::json& doc);
  static void LogFailure(std::string_view what, const RecordStatus& status);

  // Runs `read` on the member `name` with the member in the path, when the
  // record has it and nothing has failed yet.
  template <class Read>
  void At(const char* name, Read read) {
    if (!status_.ok) return;
    auto it = object_->find(name);
    if (it == object_->end()) return;
    Enter(name);
    read(*it);
    Leave();
  }

  void Enter(std::string_view step);
  void Leave();
  // Fails the record at the current path: `j` is not `expected`.
  void Fail(const nlohmann::json& j, const char* expected);
  bool Expect(const nlohmann::json& j, nlohmann::json::value_t type, const char* expected);
  void ReadInt(const nlohmann::json& j, int32_t& v);
  void ReadString(const nlohmann::json& j, std::string& v);

  template <class T>
  void ReadRecord(const nlohmann::json& j, T& v) {
    if (!Expect(j, nlohmann::json::value_t::object, "an object")) return;
    const nlohmann::json* outer = object_;
    object_ = &j;
    Fields(*this, v);
    object_ = outer;
  }

  // Reads the list `name` item by item, each from its defaults and with its
  // index in the path.
  template <class T, class Read>
  void ReadList(const char* name, std::vector<T>& v, Read read) {
    At(name, [&](const nlohmann::json& list) {
      if (!Expect(list, nlohmann::json::value_t::array, "an array")) return;
      std::vector<T> items(list.size());
      for (size_t i = 0; i < items.size() && status_.ok; ++i) {
        Enter("[" + std::to_string(i) + "]");
        read(list[i], items[i]);
        Leave();
      }
      v = std::move(items);
    });
  }

  const nlohmann::json* object_;
  std::string path_;
  std::vector<size_t> steps_;  // path_'s length before each step entered
  RecordStatus status_;
};

}  // namespace eng
