#pragma once
// The asynchronous run time of the long commands: a fixed set of worker threads that run the
// tasks, and a growing blocking pool where the jobs run. A task never waits for its job on a
// worker: it hands the job over with a continuation, which runs on a worker when the job ends.
// A job handed over starts at once, on an idle pool thread or a new one, up to the pool's
// limit: a short job never waits behind a long one.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <expected>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace app {

// The result of a job, or the run time's description of why it did not come to an end.
template <class T>
using JobOutcome = std::expected<T, std::string>;

class Runtime {
public:
    using Work = std::move_only_function<void()>;

    explicit Runtime(std::size_t workers);
    ~Runtime();  // lets queued work finish, then joins every thread
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs `task` on a worker, detached. A task that throws is dropped with its exception.
    void spawn(Work task);

    // Runs `job` on the blocking pool; then runs `then` on a worker with its value, or with
    // the description of the failure when the job threw.
    template <class T>
    void spawn_blocking(std::move_only_function<T()> job, std::move_only_function<void(JobOutcome<T>)> then) {
        const std::uint64_t id = next_task_id();
        submit_blocking([this, id, job = std::move(job), then = std::move(then)]() mutable {
            JobOutcome<T> outcome = run_job(id, job);
            spawn([then = std::move(then), outcome = std::move(outcome)]() mutable { then(std::move(outcome)); });
        });
    }

    // The description of a job that threw: "task <id> panicked with message \"<text>\"".
    [[nodiscard]] static std::string panic_text(std::uint64_t id, std::exception_ptr failure);
    // The same for any other subject: "<subject> panicked with message \"<text>\"".
    [[nodiscard]] static std::string panic_description(std::string subject, std::exception_ptr failure);

private:
    template <class T>
    static JobOutcome<T> run_job(std::uint64_t id, std::move_only_function<T()>& job) {
        try {
            return job();
        } catch (...) {
            return std::unexpected(panic_text(id, std::current_exception()));
        }
    }

    // An idle pool thread waiting for the one job it is handed.
    struct IdleThread {
        std::condition_variable wake;
        Work job;
    };

    std::uint64_t next_task_id();
    void submit_blocking(Work work);
    void worker_loop();
    void blocking_loop(Work first);

    std::mutex mutex_;
    std::condition_variable work_ready_;
    std::deque<Work> tasks_;
    std::deque<Work> jobs_;           // only past the pool's limit
    std::vector<IdleThread*> idle_;  // each taken off as it is handed a job
    bool stopping_ = false;
    bool blocking_done_ = false;
    std::uint64_t task_ids_ = 0;
    std::vector<std::thread> workers_;
    std::vector<std::thread> blocking_;
};

// The process's run time, created on first use and kept until the process ends.
[[nodiscard]] Runtime& runtime();

}  // namespace app
