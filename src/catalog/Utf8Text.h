#pragma once

#include <QByteArrayView>
#include <QString>

// UTF-8 bytes as text, every character kept. QString::fromUtf8 takes a
// leading EF BB BF for a byte-order mark and drops it; inside a JSON string
// or a property list value it is the character U+FEFF and must stay, so the
// text reads as exactly the characters the file holds.
QString utf8Text(QByteArrayView bytes);
