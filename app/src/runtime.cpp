#include "app/runtime.hpp"

#include <algorithm>
#include <stdexcept>

namespace app {

namespace {
// Jobs wait in a queue once this many blocking threads exist; no real use comes near it.
constexpr std::size_t kMaxBlockingThreads = 512;
}  // namespace

Runtime::Runtime(std::size_t workers) {
    workers = std::max<std::size_t>(workers, 2);
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { worker_loop(); });
}

Runtime::~Runtime() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_ready_.notify_all();
    {
        const std::lock_guard lock(mutex_);
        for (IdleThread* idle : idle_) idle->wake.notify_one();
    }
    // Jobs first: a job that ends still posts its continuation to the workers, and that may
    // start another job, so join until no blocking thread is left.
    for (;;) {
        std::vector<std::thread> joining;
        {
            const std::lock_guard lock(mutex_);
            joining.swap(blocking_);
            if (joining.empty()) {
                blocking_done_ = true;
                break;
            }
        }
        for (auto& t : joining) t.join();
    }
    work_ready_.notify_all();
    for (auto& t : workers_) t.join();
}

void Runtime::spawn(Work task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    work_ready_.notify_one();
}

std::uint64_t Runtime::next_task_id() {
    const std::lock_guard lock(mutex_);
    return ++task_ids_;
}

void Runtime::submit_blocking(Work work) {
    const std::lock_guard lock(mutex_);
    // The idle thread leaves the list with its job, so the next hand-over cannot count it again.
    if (!idle_.empty()) {
        IdleThread* idle = idle_.back();
        idle_.pop_back();
        idle->job = std::move(work);
        idle->wake.notify_one();
    } else if (blocking_.size() < kMaxBlockingThreads) {
        blocking_.emplace_back([this, first = std::move(work)]() mutable { blocking_loop(std::move(first)); });
    } else {
        jobs_.push_back(std::move(work));
    }
}

void Runtime::worker_loop() {
    for (;;) {
        Work task;
        {
            std::unique_lock lock(mutex_);
            // Workers stay until the blocking pool is gone (the destructor joins it first), so
            // every continuation posted by a finishing job still runs.
            work_ready_.wait(lock, [this] { return !tasks_.empty() || (stopping_ && blocking_done_); });
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            task();
        } catch (...) {
            // A task settles its own call; one that throws past that has nothing left to tell.
        }
    }
}

void Runtime::blocking_loop(Work first) {
    Work job = std::move(first);
    IdleThread self;
    for (;;) {
        job();  // never throws: spawn_blocking catches what the job throws
        job = nullptr;
        std::unique_lock lock(mutex_);
        if (!jobs_.empty()) {
            job = std::move(jobs_.front());
            jobs_.pop_front();
            continue;
        }
        if (stopping_) return;
        idle_.push_back(&self);
        self.wake.wait(lock, [&] { return static_cast<bool>(self.job) || stopping_; });
        if (!self.job) {
            std::erase(idle_, &self);
            return;
        }
        job = std::move(self.job);
        self.job = nullptr;
    }
}

std::string Runtime::panic_text(std::uint64_t id, std::exception_ptr failure) {
    return panic_description("task " + std::to_string(id), std::move(failure));
}

std::string Runtime::panic_description(std::string subject, std::exception_ptr failure) {
    std::string text = std::move(subject) + " panicked";
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text += " with message \"";
        text += e.what();
        text += '"';
    } catch (...) {
    }
    return text;
}

Runtime& runtime() {
    // Never torn down: the process ends with its jobs wherever they are, and nothing may wait
    // at exit for a job that is still running.
    static Runtime* const instance = new Runtime(std::thread::hardware_concurrency());
    return *instance;
}

}  // namespace app
