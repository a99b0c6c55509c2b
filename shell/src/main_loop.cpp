#include "main_loop.hpp"

#include <glib.h>

namespace shell {

void MainLoopQueue::post(Work work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
    if (scheduled_) return;
    scheduled_ = true;
    // An idle source, never g_main_context_invoke: that one runs at once when called on the
    // main thread and would overtake work already queued.
    auto* self = new std::shared_ptr<MainLoopQueue>(shared_from_this());
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            (*static_cast<std::shared_ptr<MainLoopQueue>*>(data))->drain();
            return G_SOURCE_REMOVE;
        },
        self, [](gpointer data) { delete static_cast<std::shared_ptr<MainLoopQueue>*>(data); });
}

void MainLoopQueue::drain() {
    std::deque<Work> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
        scheduled_ = false;
    }
    for (auto& work : batch) work();
}

}  // namespace shell
