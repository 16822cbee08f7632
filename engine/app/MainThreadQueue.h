#pragma once
// Work posted for the main thread (service callbacks, asset completions); run once per frame at a fixed
// point. Posting is safe from any thread; running happens on the main thread only.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    void Post(std::function<void()> fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    // Runs what was posted before this call; work posted while running waits for the next frame.
    void RunPending() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            running_.swap(pending_);
        }
        for (auto& fn : running_) fn();
        running_.clear();
    }
private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace eng
