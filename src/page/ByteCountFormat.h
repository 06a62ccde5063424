#pragma once

#include <QString>

// Install sizes as a file browser writes them: decimal units (1 KB is 1000
// bytes) with as many fraction digits as the unit deserves (none for bytes
// and KB, one for MB, two from GB on), trailing zeros dropped, and zero
// written as a number ("0 Byte" / "0 bytes", never "Zero KB").
//
// The language is explicit so the process locale never changes the text.
enum class ByteCountLanguage { german, english };

QString formatByteCount(qint64 bytes, ByteCountLanguage language);
