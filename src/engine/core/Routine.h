#pragma once
// Timed sequences as C++20 coroutines.
//
//   eng::Routine C_Foo::IEActiv(bool on) {
//     co_await eng::Seconds{1.0f};   // resumes on the first frame whose summed frame time reaches 1 s
//     co_await eng::NextFrame{};     // resumes on the next frame
//     co_await IEOther();            // runs IEOther and waits for its end
//     float dt = co_await eng::FrameTime{};  // this frame's time, without waiting
//   }
//   StartRoutine("IEActiv", IEActiv(true));   // on the host object; runs at once up to its first wait
//
// A Routine owns its coroutine frame. Frames are destroyed when the routine
// ends or is stopped, so RAII guards in a routine always clean up; a routine
// awaited by another is stopped together with it. Waiting routines resume once
// per frame, after every component's Update, in the order they were started.
// Waits count frames and frame time of the runner that resumes them, never a clock.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class RoutineRunner;
struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;   // the started chain this frame belongs to
    std::coroutine_handle<> parent;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return bool(h_); }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume on the first frame on which the frame times summed since the wait began reach `seconds`.
struct Seconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// The frame time of the frame in progress, from the routine's runner; goes on at once.
struct FrameTime {
  float delta = 0;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept;
  float await_resume() const noexcept { return delta; }
};

// One started routine: the outermost frame and the frame now waiting.
struct RoutineState {
  enum class Wait { None, Frame, Seconds };
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  const RoutineRunner* runner = nullptr;
  GameObject* host = nullptr;
  std::string name;
  Wait wait = Wait::None;
  float waitSeconds = 0;
  float waited = 0;
  int64_t waitFrame = 0;  // frame on which the wait began; resumes only on a later frame
  bool running = false;   // inside resume(): destruction waits until it returns
  bool stopped = false;
  bool dead = false;  // frame destroyed; entry removed at the end of the tick
};

// Runs every started routine. One per engine.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Runs the routine up to its first wait; afterwards it resumes in Tick.
  void Start(GameObject* host, std::string name, Routine routine);
  // Stops every copy of `name` hosted on `host`.
  void Stop(GameObject* host, const std::string& name);
  void StopAll(GameObject* host);
  bool IsRunning(const GameObject* host, const std::string& name) const;
  size_t Count() const;

  // Starts frame `frame` of `delta` seconds: waits begun from now on end on a later frame.
  void BeginFrame(int64_t frame, float delta);
  int64_t frame() const { return frame_; }
  float delta() const { return delta_; }
  // Resumes the routines whose wait is over in the frame begun last.
  void Tick();
  void Clear();

 private:
  void Resume(RoutineState& s);
  void Kill(RoutineState& s);
  void Compact();
  std::vector<std::unique_ptr<RoutineState>> states_;
  int64_t frame_ = 0;
  float delta_ = 0;
  int ticking_ = 0;
};

}  // namespace eng
