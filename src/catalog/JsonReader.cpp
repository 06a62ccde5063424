#include "catalog/JsonReader.h"

#include <cmath>

bool JsonContext::fail(QString message)
{
    m_message = std::move(message);
    m_segments.clear();
    return false;
}

bool JsonContext::inKey(QLatin1StringView key)
{
    m_segments.push_back(QLatin1Char('.') + QString(key));
    return false;
}

bool JsonContext::inKey(const QString &key)
{
    m_segments.push_back(QLatin1Char('.') + key);
    return false;
}

bool JsonContext::inIndex(qsizetype index)
{
    m_segments.push_back(QLatin1Char('[') + QString::number(index) + QLatin1Char(']'));
    return false;
}

DecodeError JsonContext::error() const
{
    QString path;
    for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it)
        path += *it;
    if (path.startsWith(QLatin1Char('.')))
        path.remove(0, 1);
    return DecodeError{path, m_message};
}

namespace JsonRead {

bool value(const QJsonValue &v, QString &out, JsonContext &ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected string"));
    out = v.toString();
    return true;
}

bool value(const QJsonValue &v, qint64 &out, JsonContext &ctx)
{
    if (!v.isDouble())
        return ctx.fail(QStringLiteral("expected whole number"));
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d))
        return ctx.fail(QStringLiteral("expected whole number"));
    // toInteger() is exact for values the parser kept as integers and gives
    // the default for anything beyond the 64-bit range.
    const qint64 n = v.toInteger(0);
    if (n == 0 && d != 0)
        return ctx.fail(QStringLiteral("expected whole number"));
    out = n;
    return true;
}

bool value(const QJsonValue &v, double &out, JsonContext &ctx)
{
    if (!v.isDouble())
        return ctx.fail(QStringLiteral("expected number"));
    out = v.toDouble();
    return true;
}

bool value(const QJsonValue &v, bool &out, JsonContext &ctx)
{
    if (!v.isBool())
        return ctx.fail(QStringLiteral("expected true or false"));
    out = v.toBool();
    return true;
}

} // namespace JsonRead
