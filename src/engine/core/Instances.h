#pragma once
// The live instances of a class, newest last. An instance leaves the list from
// wherever it sits when it ends, so ending them out of order still leaves the
// newest live one current.

#include <vector>

namespace eng {

template <class T>
class Instances {
 public:
  static T* Newest() { return s_live.empty() ? nullptr : s_live.back(); }

  // Lists one instance for as long as it lives: a member of that instance.
  class Entry {
   public:
    explicit Entry(T* instance) : instance_(instance) { s_live.push_back(instance); }
    ~Entry() { std::erase(s_live, instance_); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    T* instance_;
  };

 private:
  static inline std::vector<T*> s_live;
};

}  // namespace eng
