#include "devices/XmlPlistCheck.h"

#include <algorithm>

namespace XmlPlistCheck {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where a tag name ends; the library also stops at these, apart from the
// slash of an empty element, which it strips afterwards.
bool endsName(char c)
{
    return isSpace(c) || c == '<' || c == '>' || c == '/';
}

// The one place after `from` where a piece of text ends, remembered between
// calls: the callers ask with growing positions, so a text full of openers
// without their end is still searched once, not once per opener.
class EndFinder {
public:
    EndFinder(QByteArrayView text, QByteArrayView end) : m_text(text), m_end(end) {}

    // One past the first `end` at or after `from`; the text's end without one.
    qsizetype after(qsizetype from)
    {
        if (m_found < from) {
            const qsizetype found = m_text.indexOf(m_end, from);
            m_found = found < 0 ? m_text.size() : found;
        }
        return std::min(m_text.size(), m_found + m_end.size());
    }

private:
    QByteArrayView m_text;
    QByteArrayView m_end;
    qsizetype m_found = -1;
};

class Scanner {
public:
    explicit Scanner(QByteArrayView xml) : m_xml(xml) {}

    // Where the comment, CDATA section, processing instruction or DOCTYPE
    // that starts at `at` ends; `at` itself when none starts there.
    qsizetype skippedEnd(qsizetype at)
    {
        const QByteArrayView rest = m_xml.sliced(at);
        if (rest.startsWith("<!--"))
            return m_comment.after(at + 4);
        if (rest.startsWith("<![CDATA["))
            return m_cdata.after(at + 9);
        if (rest.startsWith("<?"))
            return m_instruction.after(at + 2);
        if (rest.startsWith("<!")) {
            // A DOCTYPE ends at its '>', or after "]>" when an internal
            // subset opens first; the longer reading is taken.
            const qsizetype close = m_close.after(at + 2);
            const qsizetype subset = m_subset.after(at + 2);
            return subset < close ? m_subsetEnd.after(subset - 1) : close;
        }
        return at;
    }

    // Whether the tag name at `nameAt` (just after its "<" or "</") is
    // "array" or "dict".
    bool namesContainer(qsizetype nameAt) const
    {
        if (nameAt >= m_xml.size())
            return false;
        qsizetype end = nameAt;
        while (end < m_xml.size() && !endsName(m_xml[end]))
            ++end;
        const QByteArrayView name = m_xml.sliced(nameAt, end - nameAt);
        return name == QByteArrayView("array") || name == QByteArrayView("dict");
    }

    // Whether the tag opened at `at` is empty ("<array/>"). A tag without its
    // '>' counts as open: the library refuses it anyway.
    bool isEmptyElement(qsizetype at) const
    {
        for (qsizetype i = at + 1; i < m_xml.size(); ++i) {
            if (m_xml[i] == '<')
                return false;
            if (m_xml[i] == '>')
                return m_xml[i - 1] == '/';
        }
        return false;
    }

private:
    QByteArrayView m_xml;
    EndFinder m_comment{m_xml, "-->"};
    EndFinder m_cdata{m_xml, "]]>"};
    EndFinder m_instruction{m_xml, "?>"};
    EndFinder m_close{m_xml, ">"};
    EndFinder m_subset{m_xml, "["};
    EndFinder m_subsetEnd{m_xml, "]>"};
};

} // namespace

bool nestsWithin(QByteArrayView xml, int maxDepth)
{
    const auto first = std::find_if_not(xml.begin(), xml.end(), isSpace);
    if (first == xml.end() || *first != '<')
        return false;

    Scanner scanner(xml);
    int depth = 0;
    qsizetype skippedUntil = 0; // closing tags before here do not count
    for (qsizetype at = xml.indexOf('<'); at >= 0; at = xml.indexOf('<', at + 1)) {
        const qsizetype skipped = scanner.skippedEnd(at);
        if (skipped > at) {
            skippedUntil = std::max(skippedUntil, skipped);
        } else if (at + 1 < xml.size() && xml[at + 1] == '/') {
            if (at >= skippedUntil && scanner.namesContainer(at + 2))
                depth = std::max(0, depth - 1);
        } else if (scanner.namesContainer(at + 1) && !scanner.isEmptyElement(at) && ++depth > maxDepth) {
            return false;
        }
    }
    return true;
}

} // namespace XmlPlistCheck
