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
