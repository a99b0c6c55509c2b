#pragma once
// The one place where work crosses from any thread to the GTK main loop. Everything posted
// runs on the main thread in the order it was posted, whichever threads posted it, so an
// event sent before an answer reaches the page before that answer.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace shell {

class MainLoopQueue : public std::enable_shared_from_this<MainLoopQueue> {
public:
    using Work = std::move_only_function<void()>;

    // Any thread. Work posted after the loop has ended never runs.
    void post(Work work);

private:
    void drain();

    std::mutex mutex_;
    std::deque<Work> pending_;
    bool scheduled_ = false;
};

}  // namespace shell
