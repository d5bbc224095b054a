/*
 * Runs coroutines as records in one list and resumes each when its wait is over. A co_await stores
 * a RoutineWait in the promise, where resume_due() tests it through due(); step() resumes the
 * coroutine, and finish() or end() closes it. Ending a routine also ends the children it awaits
 * directly and at once resumes whoever waits on it, so these calls recurse. Dead records normally
 * stay in records_ until sweep() runs after the frame's pass, which keeps references and indices
 * valid meanwhile.
 */
#include "platform/core/routine.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace platform {
namespace {
// Lets a clock reading a hair short count: a wait until 0.5 is due at 0.4999995.
constexpr double kTimeEpsilon = 1e-6;
}

namespace detail {
// The wait_ functions store a length; here it becomes an absolute target, so the clock starts at
// the co_await and not when the wait was made. wait_frames(2) awaited in frame 10 is due in frame
// 12.
void WaitAwaiter::await_suspend(Routine::Handle h) {
  const Time& t = h.promise().scheduler->time();
  wait.since_frame = t.frame_count;
  if (wait.kind == RoutineWait::Kind::frames) wait.until_frame += t.frame_count;
  if (wait.kind == RoutineWait::Kind::game_seconds) wait.until_time += t.time;
  if (wait.kind == RoutineWait::Kind::real_seconds) wait.until_time += t.unscaled_time;
  h.promise().wait = std::move(wait);
}
}  // namespace detail

detail::WaitAwaiter wait_frames(int n) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::frames;
  w.until_frame = std::max(n, 1);
  return {std::move(w)};
}

detail::WaitAwaiter wait_seconds(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::game_seconds;
  w.until_time = seconds;
  return {std::move(w)};
}

detail::WaitAwaiter wait_real_seconds(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::real_seconds;
  w.until_time = seconds;
  return {std::move(w)};
}

detail::WaitAwaiter wait_until(std::function<bool()> condition) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::condition;
  w.condition = std::move(condition);
  return {std::move(w)};
}

detail::WaitAwaiter wait_while(std::function<bool()> condition) {
  return wait_until([c = std::move(condition)] { return !c(); });
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle h) {
  // A routine that was stopped runs on only to its next await: it starts nothing there.
  if (h.promise().state->done) return true;
  // The child's first step runs inside this call, while the parent is still marked running, so
  // end() won't wake the parent; the done() check below covers a child that ends here.
  RoutineRef ref = h.promise().scheduler->start_nested(h, std::move(child));
  if (ref.done()) return false;  // finished in its first step: go straight on
  RoutineWait w;
  w.kind = RoutineWait::Kind::routine;
  w.child = ref.state();
  detail::WaitAwaiter{std::move(w)}.await_suspend(h);
  return true;
}

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
  for (auto& r : records_)
    if (!r->dead && !r->running) {
      r->dead = true;
      r->state->done = true;
      r->handle.destroy();
    }
  records_.clear();
}

RoutineRef RoutineScheduler::start(Component* owner, std::string name, Routine routine) {
  return launch(owner, std::move(name), nullptr, std::move(routine));
}

RoutineRef RoutineScheduler::start_nested(Routine::Handle parent, Routine routine) {
  return launch(parent.promise().owner, "", parent.promise().state, std::move(routine));
}

RoutineRef RoutineScheduler::launch(Component* owner, std::string name, const RoutineState* parent,
                                    Routine routine) {
  if (!routine.valid()) return {};
  auto rec = std::make_unique<Record>();
  rec->owner = owner;
  rec->name = std::move(name);
  rec->parent = parent;
  rec->handle = routine.release();
  rec->state = std::make_shared<RoutineState>();
  // The promise must be filled before step(), as the first co_await already reads its scheduler
  // and state.
  auto& promise = rec->handle.promise();
  promise.owner = owner;
  promise.scheduler = this;
  promise.state = rec->state.get();
  Record& r = *rec;
  records_.push_back(std::move(rec));
  RoutineRef ref(r.state);
  step(r);
  return ref;
}

void RoutineScheduler::stop(const Component* owner, std::string_view name) {
  // Indexed with a fresh size each turn: end() may resume a waiter that starts routines and grows
  // records_.
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = *records_[i];
    if (!r.dead && r.owner == owner && r.name == name) end(r);
  }
}

void RoutineScheduler::stop_all(const Component* owner) {
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = *records_[i];
    if (!r.dead && r.owner == owner) end(r);
  }
}

bool RoutineScheduler::is_running(const Component* owner, std::string_view name) const {
  return std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
    return !r->dead && !r->state->done && r->owner == owner && r->name == name;
  });
}

size_t RoutineScheduler::running_count() const {
  return std::count_if(records_.begin(), records_.end(),
                       [](const auto& r) { return !r->dead && !r->state->done; });
}

bool RoutineScheduler::due(const Record& r) const {
  const RoutineWait& w = r.handle.promise().wait;
  // Keeps a zero-length wait or an already true condition from resuming in the frame it began.
  bool later_frame = time_.frame_count > w.since_frame;
  switch (w.kind) {
    case RoutineWait::Kind::none: return later_frame;
    case RoutineWait::Kind::frames: return time_.frame_count >= w.until_frame;
    case RoutineWait::Kind::game_seconds: return later_frame && time_.time + kTimeEpsilon >= w.until_time;
    case RoutineWait::Kind::real_seconds:
      return later_frame && time_.unscaled_time + kTimeEpsilon >= w.until_time;
    case RoutineWait::Kind::condition: return later_frame && w.condition();
    case RoutineWait::Kind::routine: return !w.child || w.child->done;
  }
  return false;
}

void RoutineScheduler::resume_due() {
  ++iterating_;
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = *records_[i];
    if (!r.dead && !r.running && due(r)) step(r);
  }
  --iterating_;
  sweep();
}

// While running is set, end() leaves the handle alone, since destroying an executing coroutine is
// undefined; a routine that stops itself is destroyed here, after it suspends.
void RoutineScheduler::step(Record& r) {
  r.running = true;
  r.handle.resume();
  r.running = false;
  if (r.dead) {  // stopped itself while running
    r.handle.destroy();
    return;
  }
  if (r.handle.done()) finish(r);
}

// Ends failed routines like finished ones, so waiters go on. The error is read first because end()
// destroys the promise holding it.
void RoutineScheduler::finish(Record& r) {
  if (auto error = r.handle.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      log_error("routine \"", r.name, "\" of ", r.owner ? r.owner->class_name() : "?", " failed: ", e.what());
    } catch (...) {
      log_error("routine \"", r.name, "\" failed");
    }
  }
  end(r);
}

void RoutineScheduler::end(Record& r) {
  // Set before the loops below: ending an awaited child looks for its waiter, and this flag keeps
  // it from resuming the parent being stopped.
  r.dead = true;
  r.state->done = true;
  if (!r.running) r.handle.destroy();
  auto state = r.state;
  ++iterating_;
  // The routines it awaits directly end with it.
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& c = *records_[i];
    if (!c.dead && c.parent == state.get()) end(c);
  }
  // Whoever waits on this routine goes on now.
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& w = *records_[i];
    if (w.dead || w.running) continue;
    const RoutineWait& wait = w.handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::routine && wait.child == state) step(w);
  }
  --iterating_;
}

void RoutineScheduler::sweep() {
  if (iterating_ > 0) return;
  // A record whose coroutine is still executing stays, because step() reads it after resume()
  // returns.
  std::erase_if(records_, [](const auto& r) { return r->dead && !r->running; });
}

}  // namespace platform
