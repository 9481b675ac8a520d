#pragma once
// The main-thread queue: any thread hands work to the main thread here (the
// plug-in's callbacks, the views root's creation and orientation changes, the
// interstitial's outcome). The dispatcher component drains it once per frame in
// its Update(), so an item queued from any thread runs within the next frame,
// in the order of queuing.
//
// One lock guards appends and the taking of items; items run outside it, so an
// item may queue another. An item queued on the main thread while a drain runs
// goes after the items taken and runs in that drain; one queued from another
// thread meanwhile runs in the next drain. Without a dispatcher items wait
// (with one log line) until a dispatcher is created.

#include <functional>
#include <future>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class UMTD : public eng::Component {
 public:
  using Action = std::function<void()>;

  // The dispatcher, or nullptr (and one log line while it stays missing).
  static UMTD* Instance();
  static bool Exists();

  // From any thread. An action that throws is logged; the drain goes on.
  static void Enqueue(Action action);
  // Starts the sequence on the dispatcher's object when its turn comes.
  static void Enqueue(eng::Routine sequence);
  // The future holds "" once the action has run, or the message of what it threw.
  static std::future<std::string> EnqueueAsync(Action action);

  // Items waiting for the next drain (those queued during a drain on its own thread not counted).
  static size_t Pending();
  // Drops every waiting item and forgets the missing-dispatcher line (the SDK test fixture, after the
  // plug-in's threads have ended).
  static void Clear();

  UMTD() = default;
  ~UMTD() override;
  void Awake() override;
  void Update() override;

 private:
  void Drain();
  static void RunItem(Action& item);
  static void NoteMissing();
};
