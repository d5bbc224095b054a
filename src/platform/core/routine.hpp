#pragma once
// Timed sequences as C++20 coroutines. A routine waits frames, game seconds
// (halted at time scale 0), real seconds, a condition, or another routine.
//
//   Routine blink() {
//     co_await wait_seconds(0.5f);
//     co_await wait_until([this] { return ready; });
//     co_await other_routine();   // runs it to its end
//   }
//   start_routine("blink", blink());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class RoutineScheduler;
struct Time;

struct RoutineState {
  bool done = false;
};

// Refers to a started routine; co_await it to wait for its end.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->done; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  auto operator co_await() const;

 private:
  std::shared_ptr<RoutineState> state_;
};

struct RoutineWait {
  enum class Kind { none, frames, game_seconds, real_seconds, condition, routine };
  Kind kind = Kind::none;
  int64_t since_frame = 0;  // the frame the wait began in
  int64_t until_frame = 0;
  double until_time = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    const RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { reset(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { Handle h = h_; h_ = {}; return h; }

  // Awaiting a routine directly starts it (unnamed, on the same component) and waits for its end.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() { if (h_) { h_.destroy(); h_ = {}; } }
  Handle h_;
};

// Runs every routine of the engine: the frame loop resumes those whose wait is over.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first step at once.
  RoutineRef start(Component* owner, std::string name, Routine routine);
  // A routine awaited directly by a running one: it belongs to that one and ends with it.
  RoutineRef start_nested(Routine::Handle parent, Routine routine);
  // Stops every running routine of that name on that owner, the caller included.
  void stop(const Component* owner, std::string_view name);
  void stop_all(const Component* owner);
  bool is_running(const Component* owner, std::string_view name) const;
  size_t running_count() const;
  // Ends every routine without waking anyone (engine teardown).
  void clear();

  // The frame's routine phase.
  void resume_due();
  const Time& time() const { return time_; }

 private:
  struct Record {
    Component* owner;
    std::string name;
    Routine::Handle handle;
    std::shared_ptr<RoutineState> state;
    const RoutineState* parent = nullptr;  // set for a routine awaited directly
    bool running = false;
    bool dead = false;
  };
  RoutineRef launch(Component* owner, std::string name, const RoutineState* parent, Routine routine);
  bool due(const Record& r) const;
  void step(Record& r);
  void finish(Record& r);
  void end(Record& r);
  void sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Record>> records_;
  int iterating_ = 0;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits n frames (at least one).
detail::WaitAwaiter wait_frames(int n = 1);
// Waits seconds of game time; halted while the time scale is 0.
detail::WaitAwaiter wait_seconds(double seconds);
// Waits seconds of real time, whatever the time scale.
detail::WaitAwaiter wait_real_seconds(double seconds);
// Checks the condition once a frame from the next frame on.
detail::WaitAwaiter wait_until(std::function<bool()> condition);
detail::WaitAwaiter wait_while(std::function<bool()> condition);

struct Routine::ChildAwaiter {
  Routine child;
  std::shared_ptr<RoutineState> state;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), nullptr}; }

inline auto RoutineRef::operator co_await() const {
  struct Awaiter {
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) {
      // Goes straight on past an ended routine, unless this one was stopped.
      if ((!state || state->done) && !h.promise().state->done) return false;
      RoutineWait w;
      w.kind = RoutineWait::Kind::routine;
      w.child = state;
      detail::WaitAwaiter{std::move(w)}.await_suspend(h);
      return true;
    }
    void await_resume() const noexcept {}
  };
  return Awaiter{state_};
}

}  // namespace platform
