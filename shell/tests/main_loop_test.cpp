// The hand-over to the main loop: work from many threads runs on the loop's thread, each
// thread's work in the order it was posted, also when posted from the loop's own thread.

#include "main_loop.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

TEST(MainLoopQueue, WorkFromAnyThreadRunsOnTheLoopInPostingOrder) {
    auto queue = std::make_shared<shell::MainLoopQueue>();
    const auto loop_thread = std::this_thread::get_id();
    constexpr int kThreads = 4, kEach = 500;
    std::map<int, std::vector<int>> seen;
    int done = 0;
    bool off_thread = false;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                queue->post([&, t, i] {
                    off_thread |= std::this_thread::get_id() != loop_thread;
                    seen[t].push_back(i);
                    if (++done == kThreads * kEach + 2) g_main_loop_quit(loop);
                });
            }
        });
    }
    // Posted from the loop's thread while it runs: after what is queued, never at once.
    std::vector<int> order;
    queue->post([&] {
        queue->post([&] {
            order.push_back(2);
            if (++done == kThreads * kEach + 2) g_main_loop_quit(loop);
        });
        order.push_back(1);
        ++done;
    });
    g_main_loop_run(loop);
    for (auto& p : posters) p.join();
    g_main_loop_unref(loop);

    EXPECT_FALSE(off_thread);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t{kEach});
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end())) << "thread " << t;
    }
}
