/*
 * Carries actions from any thread to the main loop. Enqueue stores them under a lock, and the one
 * registered component swaps the whole queue out in its Update and runs it with the lock released.
 * Routines and futures are wrapped as plain actions and take the same path.
 */
#include "sdk/UMTD.h"

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// The queue exists from the first use of the class, before any dispatcher.
struct Queue {
  std::mutex lock;
  std::deque<UMTD::Action> items;             // guarded by lock
  std::deque<UMTD::Action> running;           // the drain's own items: main thread only
  std::atomic<std::thread::id> drainThread{};  // the thread inside a drain, or none
  std::atomic<UMTD*> instance{nullptr};
  std::atomic<bool> missingLogged{false};
};

Queue& Q() {
  static Queue q;
  return q;
}

bool OnDrainThread() { return Q().drainThread.load() == std::this_thread::get_id(); }
}  // namespace

UMTD* UMTD::Instance() {
  UMTD* d = Q().instance.load();
  if (!d) NoteMissing();
  return d;
}

bool UMTD::Exists() { return Q().instance.load() != nullptr; }

void UMTD::NoteMissing() {
  // exchange returns the old value, so of several threads arriving together only one logs;
  // registering a dispatcher or calling Clear arms the message again.
  if (Q().missingLogged.exchange(true)) return;
  eng::Log::Error(
      "UMTD: the dispatcher object is missing from the scene; queued items wait until one is added to it");
}

void UMTD::Enqueue(Action action) {
  if (!action) return;
  Queue& q = Q();
  if (OnDrainThread()) {
    // Needs no lock, as only the draining thread gets here; the action runs later in the same
    // drain, after those already listed.
    q.running.push_back(std::move(action));
    return;
  }
  {
    std::lock_guard<std::mutex> hold(q.lock);
    q.items.push_back(std::move(action));
  }
  if (!q.instance.load()) NoteMissing();
}

void UMTD::Enqueue(eng::Routine sequence) {
  // An action must be copyable; the sequence is not, so it travels in a shared box.
  auto box = std::make_shared<eng::Routine>(std::move(sequence));
  Enqueue([box] {
    if (UMTD* d = Q().instance.load()) d->StartRoutine("UMTD.Enqueue", std::move(*box));
  });
}

// The future is filled by the drain, so the draining thread must not block on it. If Clear drops
// the action first, the promise dies unfilled and get() throws.
std::future<std::string> UMTD::EnqueueAsync(Action action) {
  auto done = std::make_shared<std::promise<std::string>>();
  std::future<std::string> result = done->get_future();
  Enqueue([done, action = std::move(action)] {
    try {
      if (action) action();
      done->set_value("");
    } catch (const std::exception& e) {
      done->set_value(e.what());
    } catch (...) {
      done->set_value("unknown error");
    }
  });
  return result;
}

size_t UMTD::Pending() {
  Queue& q = Q();
  std::lock_guard<std::mutex> hold(q.lock);
  return q.items.size();
}

void UMTD::Clear() {
  Queue& q = Q();
  // Declared outside the locked block so that the dropped actions are destroyed after the lock is
  // released.
  std::deque<Action> dropped;
  {
    std::lock_guard<std::mutex> hold(q.lock);
    dropped.swap(q.items);
  }
  // When a running item calls Clear, this ends the drain after that item.
  q.running.clear();
  q.missingLogged = false;
}

UMTD::~UMTD() {
  UMTD* self = this;
  // Unregisters only if this component is the registered one.
  Q().instance.compare_exchange_strong(self, nullptr);
}

void UMTD::Awake() {
  UMTD* none = nullptr;
  if (Q().instance.compare_exchange_strong(none, this)) Q().missingLogged = false;
}

void UMTD::Update() {
  if (Q().instance.load() == this) Drain();
}

void UMTD::Drain() {
  Queue& q = Q();
  {
    std::lock_guard<std::mutex> hold(q.lock);
    // Actions arriving from other threads after this swap wait for the next Update.
    q.running.swap(q.items);  // running is empty here: a drain never ends with items of its own left
  }
  q.drainThread = std::this_thread::get_id();
  while (!q.running.empty()) {
    // Taken out before it runs, because the item may add to or clear this same list.
    Action item = std::move(q.running.front());
    q.running.pop_front();
    RunItem(item);
  }
  q.drainThread = std::thread::id{};
}

// Stopping exceptions here lets the remaining items run and the drain reach the line that resets
// drainThread.
void UMTD::RunItem(Action& item) {
  try {
    item();
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("UMTD: a queued item failed: ") + e.what());
  } catch (...) {
    eng::Log::Error("UMTD: a queued item failed");
  }
}
