/*
 * Passes jobs from posting threads to workers through one queue, guarded by one mutex and
 * signalled by one condition variable. A worker holds the lock while it takes the front job and
 * releases it while the job runs, so others can post or start jobs meanwhile.
 */
#include "png/WorkerPool.h"

#include <system_error>

WorkerPool::WorkerPool(int threads)
{
    // hardware_concurrency() may return 0 when the count is unknown; max turns that into one
    // thread.
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    m_threads.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i) {
        try {
            m_threads.emplace_back([this, i] { work(i); });
        } catch (const std::system_error &) {
            break; // fewer threads still run every job
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_queued.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

WorkerPool &WorkerPool::shared()
{
    static WorkerPool pool(0);
    return pool;
}

void WorkerPool::post(Job job)
{
    if (m_threads.empty()) {
        job(0);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_queued.notify_one();
}

void WorkerPool::work(int worker)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Tests the queue before sleeping, so a job posted while this worker was busy is not
        // missed.
        m_queued.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // stopping, nothing left
        {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job(worker);
            // What the job holds is let go here, outside the lock.
        }
        lock.lock();
    }
}
