/*
 * Steps a stream reader through one XML part a token at a time. Every step goes through advance,
 * which keeps depth equal to the number of open elements; a reading loop remembers the depth at
 * its start and ends once depth falls below it.
 */
#include "platform/workbook/xml_part.h"

namespace workbook {
namespace {

// No workbook comes near these; a hostile file would have the parser fill the memory or run for hours.
constexpr int max_depth = 100;
constexpr qsizetype max_attributes = 200;
constexpr qsizetype max_token_size = 1 << 19;

} // namespace

XmlPart::XmlPart(const Container &container, const QString &name) : source(container.read(name)), xml(&source) {
    while (depth == 0) advance();
}

// The reader holds attributes only while it stands on a start tag, so they must be read before the
// element's children or text.
QString XmlPart::attribute(QStringView name) const {
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
        if (attribute.name() == name) return attribute.value().toString();
    return {};
}

QString XmlPart::text() {
    QString text;
    for (const int element = depth; advance(), depth >= element;) {
        if (xml.isCharacters()) text += xml.text();
        require(text.size() <= max_token_size);
    }
    return text;
}

void XmlPart::advance() {
    // Renewed for each token: one that needs more than 524,288 further bytes finds the source dry,
    // which the reader reports as an error.
    source.allowance = max_token_size;
    xml.readNext();
    depth += xml.isStartElement() - xml.isEndElement();
    require(!xml.hasError() && !xml.isDTD() && depth <= max_depth);
    require(!xml.isStartElement() || xml.attributes().size() + xml.namespaceDeclarations().size() <= max_attributes);
}

XmlPart::Source::Source(Bytes bytes) : content(std::move(bytes)) {
    open(ReadOnly | Unbuffered);
}

qint64 XmlPart::Source::readData(char *data, qint64 size) {
    const auto count = static_cast<qint64>(content.copy(data, std::min(size, allowance), offset));
    offset += count;
    allowance -= count;
    return count;
}

} // namespace workbook
