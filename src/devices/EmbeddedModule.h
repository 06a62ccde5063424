#pragma once

#include <QByteArrayView>
#include <QString>

// Opens a shared module the program carries inside itself (the program stays
// one file): the bytes are copied into an anonymous in-memory file and the
// dynamic loader opens that, with the module's own libraries. The module
// stays loaded until the process ends.
namespace EmbeddedModule {

// The loader's handle (for dlsym), or null with the reason in `error`.
void *open(const char *name, QByteArrayView bytes, QString *error);

} // namespace EmbeddedModule
