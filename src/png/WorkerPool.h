#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed set of threads running posted jobs in the order they were posted
// (first posted, first started). Each job learns the index of the thread it
// runs on, so callers can keep per-thread state (a compressor, scratch rows)
// and reuse it job after job. The destructor runs what is queued, then joins.
class WorkerPool {
public:
    using Job = std::function<void(int worker)>;

    // `threads` <= 0: one per hardware thread. When no thread can be started
    // the pool has size 0 and `post` runs each job at once on the caller.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // One thread per hardware thread for the whole process, started on first
    // use: a picture encoded with it does not start and join threads of its
    // own (about a millisecond each way on a busy machine).
    static WorkerPool &shared();

    int size() const { return int(m_threads.size()); }
    void post(Job job);

private:
    void work(int worker);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
};
