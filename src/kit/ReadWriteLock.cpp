#include "kit/ReadWriteLock.h"

namespace kit {

ReadWriteLock::ReadWriteLock()
{
    pthread_rwlockattr_t attributes;
    pthread_rwlockattr_init(&attributes);
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
    pthread_rwlock_init(&lock_, &attributes);
    pthread_rwlockattr_destroy(&attributes);
}

ReadWriteLock::~ReadWriteLock() { pthread_rwlock_destroy(&lock_); }

void ReadWriteLock::lock() { pthread_rwlock_wrlock(&lock_); }
void ReadWriteLock::unlock() { pthread_rwlock_unlock(&lock_); }
void ReadWriteLock::lock_shared() { pthread_rwlock_rdlock(&lock_); }
void ReadWriteLock::unlock_shared() { pthread_rwlock_unlock(&lock_); }

} // namespace kit
