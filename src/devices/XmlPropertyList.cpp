#include "devices/XmlPropertyList.h"

#include <QStringDecoder>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace XmlPropertyList {

namespace {

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// An integer as the writers put it: decimal, or hexadecimal after "0x", with
// an optional sign, white space around it. A value above the signed range is
// a negative number written as unsigned (two's complement), as binary lists
// hold every integer; beyond 64 bits it does not read.
std::optional<qint64> integerValue(const QString &text)
{
    QByteArray digits = text.trimmed().toLatin1();
    bool negative = false;
    if (digits.startsWith('-') || digits.startsWith('+')) {
        negative = digits.startsWith('-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith("0x") || digits.startsWith("0X")) {
        base = 16;
        digits.remove(0, 2);
    }
    // Digits only: the conversion below would take a second sign or white
    // space of its own.
    const auto isDigit = [base](char c) { return base == 16 ? std::isxdigit(uchar(c)) : std::isdigit(uchar(c)); };
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (!negative)
        return qint64(magnitude);
    if (magnitude > qulonglong(std::numeric_limits<qint64>::max()) + 1)
        return std::nullopt;
    return qint64(0 - magnitude);
}

std::optional<double> realValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Base64 with line breaks and indentation between its characters.
std::optional<QByteArray> dataValue(const QString &text)
{
    QByteArray encoded = text.toLatin1();
    encoded.removeIf(isXmlSpace);
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional<QByteArray>(*decoded) : std::nullopt;
}

// An array or dictionary whose end has not been read yet.
struct Open {
    bool isDictionary = false;
    QVariantList list;
    QVariantMap map;
    std::optional<QString> key; // read, its value not yet
};

// The stream reader compares each attribute of an element with every other
// one, so an element of a million attributes would take hours; a list's
// elements have one attribute at most (the <plist> element's version).
// Every attribute is written with an '=', and no attribute value holds a
// '<' (the stream reader refuses one), so all attributes of a tag lie
// between its '<' and the next one, quoted or not: more '=' signs than this
// in any such stretch, tag or text, and the file is no device list.
constexpr int kMaxEqualSignsPerStretch = 256;

bool attributesWithinBound(QStringView text)
{
    int equalSigns = 0;
    for (const QChar c : text) {
        if (c == u'<')
            equalSigns = 0;
        else if (c == u'=' && ++equalSigns > kMaxEqualSignsPerStretch)
            return false;
    }
    return true;
}

// What the stream reader sees of a file before the list's first element:
// the XML declaration, the document type and comments. A device list's take
// a few hundred bytes. The bound keeps the stream reader's work on a document
// type's declarations small, which grows faster than their length.
constexpr qsizetype kMaxPrologLength = 64 * 1024; // characters

class Reader {
public:
    Reader(const QString &xml, const PropertyListLimits &limits)
        : m_xml(xml.first(std::min(xml.size(), kMaxPrologLength))), m_rest(xml.sliced(std::min(xml.size(), kMaxPrologLength))),
          m_maxDepth(size_t(limits.depth)), m_maxValues(limits.values)
    {
        // Namespaces mean nothing in a property list; resolving prefixes
        // would only cost time.
        m_xml.setNamespaceProcessing(false);
    }

    std::optional<QVariant> run()
    {
        while (!m_xml.atEnd()) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                m_elementSeen = true;
                if (!startElement())
                    return std::nullopt;
                break;
            case QXmlStreamReader::EndElement:
                if (!endElement())
                    return std::nullopt;
                break;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    return std::nullopt;
                break;
            case QXmlStreamReader::DTD:
                // A list names the format's document type and declares
                // nothing of its own. Declarations would stand for text and
                // attributes the stream reader adds on its own (entities,
                // default attributes), beyond what the file's size bounds.
                if (m_xml.text().contains(u'['))
                    return std::nullopt;
                break;
            case QXmlStreamReader::StartDocument:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            default: // an entity without declaration, or an error
                return std::nullopt;
            }
        }
        if (m_xml.hasError() || !m_result)
            return std::nullopt;
        return m_result;
    }

private:
    // The next token; the rest of the file goes to the stream reader once it
    // has seen the first element.
    QXmlStreamReader::TokenType next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token != QXmlStreamReader::Invalid || m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError
                || !m_elementSeen || m_rest.isEmpty())
                return token;
            m_xml.addData(m_rest);
            m_rest.clear();
        }
    }

    bool startElement()
    {
        const QStringView name = m_xml.name();
        if (name == u"plist") {
            // Only around the one value, as the document's element.
            if (m_plistSeen || m_result || !m_open.empty())
                return false;
            m_plistSeen = m_inPlist = true;
            return true;
        }
        if (name == u"array" || name == u"dict") {
            if (m_open.size() >= m_maxDepth || !acceptsValue())
                return false;
            m_open.push_back(Open{name == u"dict"});
            return true;
        }
        const auto text = elementText();
        if (!text)
            return false;
        if (name == u"key") {
            if (m_open.empty() || !m_open.back().isDictionary || m_open.back().key)
                return false;
            m_open.back().key = *text;
            return ++m_values <= m_maxValues;
        }
        if (name == u"string")
            return add(*text);
        if (name == u"integer") {
            const auto value = integerValue(*text);
            return value && add(*value);
        }
        if (name == u"real") {
            const auto value = realValue(*text);
            return value && add(*value);
        }
        if (name == u"true" || name == u"false")
            return text->trimmed().isEmpty() && add(name == u"true");
        if (name == u"data") {
            const auto value = dataValue(*text);
            return value && add(*value);
        }
        if (name == u"date") // a kind the device data do not use
            return add(QVariant());
        return false;
    }

    bool endElement()
    {
        if (m_xml.name() == u"plist") {
            m_inPlist = false;
            return m_result.has_value();
        }
        // The stream reader has matched the end with its start, and only
        // arrays and dictionaries are left open here.
        Open done = std::move(m_open.back());
        m_open.pop_back();
        if (!done.isDictionary)
            return add(done.list);
        return !done.key && add(done.map);
    }

    // Whether a value may stand here: as the list's one value, as an array's
    // element or after a dictionary's key.
    bool acceptsValue() const
    {
        if (m_open.empty())
            return !m_result && (m_inPlist || !m_plistSeen);
        return !m_open.back().isDictionary || m_open.back().key;
    }

    bool add(const QVariant &value)
    {
        if (!acceptsValue() || ++m_values > m_maxValues)
            return false;
        if (m_open.empty()) {
            m_result = value;
            return true;
        }
        Open &open = m_open.back();
        if (open.isDictionary) {
            open.map.insert(*open.key, value); // a repeated key: the last one holds
            open.key.reset();
        } else {
            open.list.append(value);
        }
        return true;
    }

    // The text of a scalar element up to its end; nothing when an element
    // or an undeclared entity stands inside it.
    std::optional<QString> elementText()
    {
        QString text;
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::Characters:
                text += m_xml.text();
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            case QXmlStreamReader::EndElement:
                return text;
            default:
                return std::nullopt;
            }
        }
    }

    QXmlStreamReader m_xml;
    QString m_rest; // not given to the stream reader yet
    const size_t m_maxDepth;
    const quint64 m_maxValues;
    quint64 m_values = 0; // keys included
    bool m_elementSeen = false;
    std::vector<Open> m_open;
    std::optional<QVariant> m_result;
    bool m_plistSeen = false;
    bool m_inPlist = false;
};

} // namespace

std::optional<QVariant> parse(const QByteArray &xml, const PropertyListLimits &limits)
{
    // UTF-8 whatever the declaration says: device lists are written so, and
    // the stream reader takes a text's characters as they are.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(xml);
    if (decoder.hasError() || !attributesWithinBound(text))
        return std::nullopt;
    return Reader(text, limits).run();
}

} // namespace XmlPropertyList
