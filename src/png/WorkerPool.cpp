#include "png/WorkerPool.h"

#include <system_error>

WorkerPool::WorkerPool(int threads)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads_.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([this, i] { work(i); });
        } catch (const std::system_error &) {
            break; // fewer threads still run every job
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread &t : threads_)
        t.join();
}

WorkerPool &WorkerPool::shared()
{
    static WorkerPool pool(0);
    return pool;
}

void WorkerPool::post(Job job)
{
    if (threads_.empty()) {
        job(0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    queued_.notify_one();
}

void WorkerPool::work(int worker)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return; // stopping, nothing left
        {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job(worker);
            // What the job holds is let go here, outside the lock.
        }
        lock.lock();
    }
}
