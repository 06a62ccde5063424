#include "devices/EmbeddedModule.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace EmbeddedModule {

void *open(const char *name, QByteArrayView bytes, QString *error)
{
    const auto failed = [error](const QString &reason) -> void * {
        if (error)
            *error = reason;
        return nullptr;
    };
    if (bytes.isEmpty())
        return failed(QStringLiteral("the program carries no module %1").arg(QLatin1String(name)));
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return failed(reason);
        }
        written += n;
    }
    // The descriptor stays open as long as the module is loaded, which is
    // for good: the loader knows a module by the path it was opened from and
    // answers a later open of the same path with it, so a closed descriptor's
    // number (and with it this path) must never come to another module.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    void *handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const QString reason = QString::fromLocal8Bit(dlerror());
        ::close(fd);
        return failed(reason);
    }
    return handle;
}

void *find(void *module, const char *symbol)
{
    return module ? dlsym(module, symbol) : nullptr;
}

} // namespace EmbeddedModule
