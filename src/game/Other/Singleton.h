#pragma once
// A game controller registers itself in `_get` when first initialised and
// unregisters when destroyed, so a new game scene starts with empty slots.

template <class T>
class Singleton {
 public:
  static inline T* _get = nullptr;

 protected:
  // Registers `self` if the slot is empty; true when it did.
  bool Register(T* self) {
    if (_get) return false;
    _get = registered_ = self;
    return true;
  }
  ~Singleton() {
    if (registered_ && _get == registered_) _get = nullptr;
  }

 private:
  T* registered_ = nullptr;
};
