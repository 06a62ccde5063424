/*
 * Builds XML and binary property lists by joining bytes, without a property list writer, so that
 * shapes a writer would not produce are possible. The binary builders lay down a header, then
 * objects while noting where each starts, and withTable() closes the list with those offsets and
 * the trailer. Numbers in them are big-endian and go through reference(), whether they are
 * references, offsets or lengths.
 */
#include "HostileLists.h"

namespace HostileLists {

namespace {

const QByteArray kXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";

// An array or string marker with its length: in the marker's low nibble up
// to 14, else as a four-byte integer object after it.
QByteArray marker(char kind, quint64 length)
{
    // For an array, 14 gives the single byte AE, while 15 gives AF 12 00 00 00 0F. The long form
    // holds lengths below 2^32.
    if (length < 15)
        return QByteArray(1, char(kind | char(length)));
    return QByteArray(1, char(kind | 0x0F)) + char(0x12) + reference(length, 4);
}

// The header and objects in `body`, then the offset table and the trailer.
QByteArray withTable(QByteArray body, const QList<quint64> &offsets, int referenceWidth, int offsetWidth, quint64 top = 0)
{
    // Must be read before the table is appended, as the trailer names the table's start.
    const qsizetype tableAt = body.size();
    body.reserve(body.size() + offsets.size() * offsetWidth + 32);
    for (const quint64 offset : offsets)
        body.append(reference(offset, offsetWidth));
    // The trailer has a fixed order and 32 bytes: six zeros, two widths, then object count, top
    // object and table start at eight bytes each.
    body.append(QByteArray(6, 0));
    body.append(char(offsetWidth));
    body.append(char(referenceWidth));
    body.append(reference(quint64(offsets.size()), 8));
    body.append(reference(top, 8));
    body.append(reference(quint64(tableAt), 8));
    return body;
}

} // namespace

QByteArray reference(quint64 index, int width)
{
    QByteArray out(width, 0);
    // Fills from the last byte backwards: 0x1234 becomes 00 00 12 34 at width 4. Higher bytes that
    // do not fit are dropped, so width 1 leaves 34.
    for (int i = width - 1; i >= 0; --i, index >>= 8)
        out[i] = char(index & 0xFF);
    return out;
}

// The reference width is only recorded in the trailer; references inside the objects must already
// have that width.
QByteArray binaryList(const QList<QByteArray> &objects, int referenceWidth, int offsetWidth, quint64 top)
{
    QByteArray bytes = "bplist00";
    QList<quint64> offsets;
    offsets.reserve(objects.size());
    for (const QByteArray &object : objects) {
        offsets.append(quint64(bytes.size()));
        bytes.append(object);
    }
    return withTable(bytes, offsets, referenceWidth, offsetWidth, top);
}

QByteArray xmlQuotedAttributeArrays(int depth)
{
    return kXmlHeader + QByteArray("<array a=\"/>\">").repeated(depth) + "<string>x</string>"
           + QByteArray("</array>").repeated(depth) + "</plist>\n";
}

QByteArray xmlCommentedClosingArrays(int depth)
{
    return kXmlHeader + QByteArray("<array><!-- </array> -->").repeated(depth) + "<string>x</string>"
           + QByteArray("</array>").repeated(depth) + "</plist>\n";
}

QByteArray xmlManyAttributes(int count)
{
    // The shared header closes its plist tag, so this one is written out to leave the tag open for
    // the attributes.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist";
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "=\"\"";
    return xml + "><true/></plist>\n";
}

QByteArray xmlDeclaredAttributes(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist [<!ATTLIST array";
    for (int i = 0; i < count; ++i)
        xml += " xmlns:a" + QByteArray::number(i) + " CDATA \"u\"";
    return xml + ">]><plist><array><true/></array></plist>\n";
}

QByteArray xmlEntityExpansion(int levels)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist [<!ENTITY e0 \"lol\">";
    // Each level multiplies by ten: with two levels, e2 stands for 100 times "lol", 300 bytes from
    // a few short declarations.
    for (int i = 1; i <= levels; ++i)
        xml += "<!ENTITY e" + QByteArray::number(i) + " \"" + QByteArray("&e" + QByteArray::number(i - 1) + ";").repeated(10)
               + "\">";
    return xml + "]><plist><string>&e" + QByteArray::number(levels) + ";</string></plist>\n";
}

QByteArray xmlFlatArray(qint64 count)
{
    return kXmlHeader + "<array>" + QByteArray("<true/>").repeated(count) + "</array></plist>\n";
}

QByteArray binarySharedIntegers(qint64 count)
{
    // The array is object 0 and the integer object 1, so each reference is the byte 01. A count of
    // 3 gives A3 01 01 01.
    return binaryList({marker(char(0xA0), quint64(count)) + QByteArray(count, char(1)), QByteArray("\x10\x05", 2)}, 1, 4);
}

QByteArray binaryIntegers(qint64 count)
{
    QList<QByteArray> objects;
    objects.reserve(count + 1);
    QByteArray array = marker(char(0xA0), quint64(count));
    array.reserve(array.size() + count * 4);
    for (qint64 i = 0; i < count; ++i) {
        // References start at 1 because the array is put in front of the integers at the end and
        // becomes object 0.
        array.append(reference(quint64(i + 1), 4));
        objects.append(QByteArray(1, 0x10) + char(i & 0xFF));
    }
    objects.prepend(array);
    return binaryList(objects, 4, 4);
}

QByteArray binarySharedStringTable(qint64 length, qint64 entries, bool referenced)
{
    QByteArray bytes = "bplist00";
    QList<quint64> offsets;
    if (referenced) {
        // The array takes entry 0, so the string's entries start at 1 and the table has one entry
        // more than `entries`.
        offsets.append(quint64(bytes.size()));
        bytes += marker(char(0xA0), quint64(entries));
        for (qint64 i = 0; i < entries; ++i)
            bytes.append(reference(quint64(i + 1), 4));
    }
    // Every other entry of the table names the same object.
    offsets.append(QList<quint64>(entries, quint64(bytes.size())));
    // Appended only after its offset was noted, as the size before this line is where the string
    // starts.
    bytes += marker(char(0x50), quint64(length)) + QByteArray(length, 'x');
    return withTable(bytes, offsets, 4, 4);
}

QByteArray binaryOverlappingStrings(qint64 count)
{
    QByteArray bytes = "bplist00" + marker(char(0xA0), quint64(count));
    for (qint64 i = 0; i < count; ++i)
        bytes.append(reference(quint64(i + 1), 4));
    // Each string's header: a long ASCII marker and an eight-byte length.
    constexpr qint64 kStep = 10;
    // The array is object 0 and starts right after the eight-byte header.
    QList<quint64> offsets{8};
    for (qint64 i = 0; i < count; ++i) {
        offsets.append(quint64(bytes.size()));
        // The length covers the headers still to come. With three strings the lengths are 20, 10
        // and 0, so the first one's text is the other two headers. Claimed text grows with the
        // square of the count: 1000 strings claim 4,995,000 bytes.
        bytes += QByteArray("\x5F\x13", 2) + reference(quint64((count - i - 1) * kStep), 8);
    }
    return withTable(bytes, offsets, 4, 4);
}

} // namespace HostileLists
