#pragma once

#include <QByteArrayView>
#include <QString>

// Places the file `path` (a string literal: the built module) in the
// program's read-only data; `name()` then gives its bytes. For one source
// file of the module's owner (vitrolan_embedded_module in CMake).
#define VITROLAN_EMBED_FILE(name, path)                                                                                          \
    asm(".section .rodata." #name ", \"a\"\n"                                                                                    \
        ".balign 64\n"                                                                                                           \
        ".global " #name "_begin\n"                                                                                              \
        ".hidden " #name "_begin\n" #name "_begin:\n"                                                                            \
        ".incbin \"" path "\"\n"                                                                                                 \
        ".global " #name "_end\n"                                                                                                \
        ".hidden " #name "_end\n" #name "_end:\n"                                                                                \
        ".previous\n");                                                                                                          \
    extern "C" const char name##_begin[];                                                                                        \
    extern "C" const char name##_end[];                                                                                          \
    static QByteArrayView name()                                                                                                 \
    {                                                                                                                            \
        return QByteArrayView(name##_begin, name##_end - name##_begin);                                                          \
    }

// Opens a shared module the program carries inside itself (the program stays
// one file): the bytes are copied into an anonymous in-memory file and the
// dynamic loader opens that, with the module's own libraries. The module
// (and its in-memory file) stays until the process ends.
namespace EmbeddedModule {

// The loader's handle, or null with the reason in `error`.
void *open(const char *name, QByteArrayView bytes, QString *error);

// The address of `symbol` in an opened module; null when it has none.
void *find(void *module, const char *symbol);

} // namespace EmbeddedModule
