/*
 * Sets up a POSIX read-write lock that favours writers and forwards each operation to its pthread
 * call.
 */
#include "kit/ReadWriteLock.h"

namespace kit {

ReadWriteLock::ReadWriteLock()
{
    pthread_rwlockattr_t attributes;
    pthread_rwlockattr_init(&attributes);
    // The nonrecursive kind is needed: with glibc, plain PREFER_WRITER_NP still lets new readers
    // pass a waiting writer.
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
    pthread_rwlock_init(&m_lock, &attributes);
    pthread_rwlockattr_destroy(&attributes);
}

ReadWriteLock::~ReadWriteLock()
{
    pthread_rwlock_destroy(&m_lock);
}

void ReadWriteLock::lock()
{
    pthread_rwlock_wrlock(&m_lock);
}
void ReadWriteLock::unlock()
{
    pthread_rwlock_unlock(&m_lock);
}
void ReadWriteLock::lock_shared()
{
    pthread_rwlock_rdlock(&m_lock);
}
void ReadWriteLock::unlock_shared()
{
    pthread_rwlock_unlock(&m_lock);
}

} // namespace kit
