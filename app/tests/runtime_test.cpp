#include "app/runtime.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <stdexcept>

using app::JobOutcome;
using app::Runtime;

TEST(Runtime, JobsGiveTheirValueOrTheDescriptionOfTheirFailure) {
    Runtime rt(2);
    std::promise<JobOutcome<int>> value, failure, odd;
    rt.spawn_blocking<int>([] { return 42; }, [&](JobOutcome<int> r) { value.set_value(std::move(r)); });
    rt.spawn_blocking<int>([]() -> int { throw std::runtime_error("disco sumiu"); },
                           [&](JobOutcome<int> r) { failure.set_value(std::move(r)); });
    rt.spawn_blocking<int>([]() -> int { throw 7; }, [&](JobOutcome<int> r) { odd.set_value(std::move(r)); });
    EXPECT_EQ(value.get_future().get().value(), 42);
    const auto failed = failure.get_future().get();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().starts_with("task ")) << failed.error();
    EXPECT_TRUE(failed.error().ends_with(" panicked with message \"disco sumiu\"")) << failed.error();
    const auto other = odd.get_future().get();
    ASSERT_FALSE(other);
    EXPECT_TRUE(other.error().ends_with(" panicked")) << other.error();
}

TEST(Runtime, WaitingJobsNeverHoldTheWorkers) {
    // More jobs than workers, all blocked until every one of them has started: only a pool
    // that grows beside the workers lets them all run, and the workers stay free meanwhile.
    Runtime rt(2);
    constexpr int kJobs = 6;
    std::latch all_started(kJobs);
    std::atomic<int> done{0};
    std::promise<void> finished;
    for (int i = 0; i < kJobs; ++i)
        rt.spawn_blocking<int>(
            [&] {
                all_started.count_down();
                all_started.wait();
                return 1;
            },
            [&](JobOutcome<int> r) {
                if (done.fetch_add(r.value()) + 1 == kJobs) finished.set_value();
            });
    std::promise<void> worker_free;
    rt.spawn([&] { worker_free.set_value(); });
    EXPECT_EQ(worker_free.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(finished.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST(Runtime, AJobHandedOverRightAfterAnotherGetsItsOwnThread) {
    // Each round hands over jobs back to back: all but the last wait until the last has run.
    // Every round after the first finds the pool's threads idle, so a pool that let two
    // hand-overs count the same idle thread leaves the last job queued behind a waiting one,
    // and its round never ends.
    Runtime rt(2);
    constexpr int kRounds = 50, kWaiting = 3;
    for (int round = 0; round < kRounds; ++round) {
        std::promise<void> last_ran;
        const std::shared_future<void> released = last_ran.get_future().share();
        std::atomic<int> released_jobs{0}, ended{0};
        std::promise<void> round_over;
        const auto end_one = [&](JobOutcome<bool> r) {
            if (r.value_or(false)) ++released_jobs;
            if (ended.fetch_add(1) + 1 == kWaiting + 1) round_over.set_value();
        };
        for (int i = 0; i < kWaiting; ++i)
            rt.spawn_blocking<bool>(
                [released] { return released.wait_for(std::chrono::seconds(30)) == std::future_status::ready; },
                end_one);
        rt.spawn_blocking<bool>(
            [&last_ran] {
                last_ran.set_value();
                return true;
            },
            end_one);
        round_over.get_future().wait();
        ASSERT_EQ(released_jobs.load(), kWaiting + 1) << "round " << round;
    }
}

TEST(Runtime, ATaskThatThrowsDoesNotTakeItsWorkerDown) {
    Runtime rt(2);
    for (int i = 0; i < 4; ++i) rt.spawn([] { throw std::runtime_error("x"); });
    std::promise<int> later;
    rt.spawn([&] { later.set_value(1); });
    EXPECT_EQ(later.get_future().get(), 1);
}

TEST(Runtime, TearingDownRunsTheContinuationsOfJobsStillQueued) {
    std::atomic<int> continued{0};
    {
        Runtime rt(2);
        for (int i = 0; i < 8; ++i)
            rt.spawn_blocking<int>([] { return 1; }, [&](JobOutcome<int> r) { continued += r.value(); });
    }
    EXPECT_EQ(continued.load(), 8);
}
