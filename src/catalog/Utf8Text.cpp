#include "catalog/Utf8Text.h"

#include <QStringDecoder>

QString utf8Text(QByteArrayView bytes)
{
    // The decoder only where it matters: the plain conversion is the faster one.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return decoder(bytes);
    }
    return QString::fromUtf8(bytes);
}
