#include "DeepNesting.h"

#include "HostileLists.h"

#include <QList>

namespace DeepNesting {

namespace {

// An array of the objects with these indices, four-byte references.
QByteArray arrayOf(const QList<quint32> &indices)
{
    QByteArray out(1, char(0xA0 | indices.size()));
    for (const quint32 index : indices)
        out.append(HostileLists::reference(index, 4));
    return out;
}

// The objects in order, the first one the top object.
QByteArray binaryList(const QList<QByteArray> &objects)
{
    return HostileLists::binaryList(objects, 4, 4);
}

} // namespace

QByteArray xmlPlist(int depth)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + QByteArray("<array>").repeated(depth)
           + "<string>x</string>" + QByteArray("</array>").repeated(depth) + "</plist>\n";
}

QByteArray binaryPlist(int depth)
{
    QList<QByteArray> objects;
    objects.reserve(depth + 1);
    for (int i = 0; i < depth; ++i)
        objects.append(arrayOf({quint32(i + 1)}));
    objects.append(QByteArray("\x51x", 2));
    return binaryList(objects);
}

QByteArray cyclicBinaryPlist()
{
    return binaryList({arrayOf({1}), arrayOf({0})});
}

QByteArray sharedBinaryPlist(int depth)
{
    QList<QByteArray> objects;
    for (int i = 0; i < depth; ++i)
        objects.append(arrayOf({quint32(i + 1), quint32(i + 1)}));
    objects.append(QByteArray("\x51x", 2));
    return binaryList(objects);
}

QByteArray jsonArrays(int depth)
{
    return QByteArray(depth, '[') + '0' + QByteArray(depth, ']');
}

QByteArray jsonObjects(int depth)
{
    return QByteArray("{\"a\":").repeated(depth) + '0' + QByteArray(depth, '}');
}

QByteArray iniVariantList(const char *key, int depth)
{
    // Each level: the type of a list (9, escaped \t) and its length 1; inside
    // them the text "x" (type 10, escaped \n; two bytes of UTF-16).
    return "[General]\n" + QByteArray(key) + "=@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(depth)
           + "\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)\n";
}

} // namespace DeepNesting
