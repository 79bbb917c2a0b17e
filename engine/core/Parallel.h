#pragma once
// Runs independent pieces of work on several threads: `work(i)` for every i in [0, count), on
// at most `maxThreads` threads (the calling one among them), returning when all are done. The
// pieces must not touch shared state that is not theirs: each writes its own output, which the
// caller reads afterwards. Which thread runs which piece is not fixed, so a piece's result may
// depend only on its index.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace rf {

template <class Work>
void ParallelFor(int count, int maxThreads, Work work) {
    if (count <= 0) return;
    int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    int threads = std::min({count, std::max(1, maxThreads), hardware});
    if (threads <= 1) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(threads - 1));
    for (int k = 1; k < threads; ++k)
        helpers.emplace_back(run);
    run();
    for (std::thread& t : helpers)
        t.join();
}

}  // namespace rf
