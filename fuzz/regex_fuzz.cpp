// A regular expression and a subject: the first byte picks the flags, the
// pattern runs to the first NUL byte and the subject is the rest. The
// pattern is translated, compiled, and its search, match and full match run
// on the subject, then the split.
//
// Compiled patterns stay in the calling thread's cache until the thread
// ends, and the cache of a program's few pattern texts is not meant to hold
// millions of them: the inputs are handled on a worker thread that is
// replaced after every kInputsPerWorker inputs.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "py/value.hpp"
#include "pyre/regex.hpp"
#include "pyre/translate_pattern.hpp"

namespace {

void run(std::int64_t flags, std::string_view pattern, std::string_view subject) {
  (void)qv::translate_pattern(pattern, flags);
  const qv::PyResult compiled = qv::re_translate(pattern, flags);
  if (!compiled.ok()) return;
  const qv::RePattern& p = compiled.value().payload<qv::RePattern>();
  const qv::PyValue text = qv::py_str_new(subject);
  for (std::string_view method : {"search", "match", "fullmatch"}) {
    const qv::PyResult m = qv::re_search(p, method, text);
    if (m.ok() && m.value().is(qv::Kind::Match)) {
      const qv::ReMatch& match = m.value().payload<qv::ReMatch>();
      (void)qv::match_method(match, "groups", {});
      for (int g = 0; g <= p.group_count && g < 4; ++g) {
        (void)qv::match_method(match, "group", {qv::PyValue::integer(g)});
        (void)qv::match_method(match, "start", {qv::PyValue::integer(g)});
      }
      (void)match.repr();
    }
  }
  (void)qv::re_split(p, text.str());
  (void)p.repr();
}

constexpr int kInputsPerWorker = 20000;

// Runs each task handed to it on its own thread, one at a time.
class Worker {
 public:
  Worker() : thread_([this] { loop(); }) {}
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void run(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    task_ = std::move(task);
    wake_.notify_all();
    done_.wait(lock, [this] { return !task_; });
  }

 private:
  void loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || task_; });
      if (!task_) return;
      (*task_)();
      task_.reset();
      done_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::optional<std::function<void()>> task_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::int64_t flags = (data[0] & 1 ? qv::RE_FLAG_I : 0) | (data[0] & 2 ? qv::RE_FLAG_M : 0) |
                             (data[0] & 4 ? qv::RE_FLAG_S : 0) | (data[0] & 8 ? qv::RE_FLAG_X : 0);
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string_view pattern = rest.substr(0, nul);
  const std::string_view subject = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  static std::optional<Worker> worker;
  static int handled = 0;
  if (handled++ % kInputsPerWorker == 0) {
    worker.reset();
    worker.emplace();
  }
  worker->run([&] { run(flags, pattern, subject); });
  return 0;
}
