#pragma once

#include <pthread.h>

namespace kit {

// A read-write lock for caches that painters on several threads read at once
// and now and then add to. A waiting writer goes before readers that come
// after it, so an insert is not held off by painters that keep starting new
// reads (the default POSIX lock prefers readers). Not recursive: a thread that
// holds a read lock must not ask for it again while a writer may be waiting.
//
// Made on the POSIX lock itself (not Qt's), so thread checkers that watch the
// POSIX calls see what it orders. Named like std::shared_mutex so
// std::shared_lock and std::unique_lock hold it.
class ReadWriteLock {
public:
    ReadWriteLock();
    ~ReadWriteLock();
    ReadWriteLock(const ReadWriteLock &) = delete;
    ReadWriteLock &operator=(const ReadWriteLock &) = delete;

    void lock();
    void unlock();
    void lock_shared();
    void unlock_shared();

private:
    pthread_rwlock_t m_lock;
};

} // namespace kit
