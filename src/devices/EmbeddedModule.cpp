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
    // The loader maps the file; the descriptor is not needed afterwards.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    void *handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    if (!handle)
        return failed(QString::fromLocal8Bit(dlerror()));
    return handle;
}

void *find(void *module, const char *symbol)
{
    return module ? dlsym(module, symbol) : nullptr;
}

} // namespace EmbeddedModule
