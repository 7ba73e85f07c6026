#include "platform/workbook/xlsx_file.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace workbook {
namespace {

constexpr std::size_t max_entries = 1 << 17; // of links, formats or styles: twice what Excel allows

struct Link {
    QString type; // the last word of its URI
    QString part;
};
using Links = std::map<QString, Link>; // by id

// The links of a part to others; for the empty name, those of the package.
Links read_links(const Container &container, const QString &part) {
    const QString folder = part.left(part.lastIndexOf(u'/') + 1);
    const QString list = folder + "_rels/" + part.sliced(folder.size()) + ".rels";
    require(container.has(list), part.isEmpty() ? fault::foreign : fault::damaged);
    Links links;
    XmlPart xml(container, list);
    xml.for_each_child(u"Relationship", [&] {
        const QString target = QUrl::fromPercentEncoding(xml.attribute(u"Target").toUtf8());
        const QString path = QDir::cleanPath(target.startsWith(u'/') ? target.sliced(1) : folder + target);
        links[xml.attribute(u"Id")] = {xml.attribute(u"Type").section(u'/', -1), path};
        require(links.size() <= max_entries, fault::too_large);
    });
    return links;
}

// Empty if there is none.
QString linked_part(const Links &links, QStringView type) {
    for (const auto &[id, link] : links)
        if (link.type == type) return link.part;
    return {};
}

struct Outline {
    QString first_worksheet;
    DateSystem date_system = DateSystem::from_1900;
    bool calculates_on_load = false;
};

Outline read_outline(XmlPart xml, const Links &links) {
    Outline outline;
    const auto read_sheet = [&] {
        if (!outline.first_worksheet.isEmpty()) return;
        const auto link = links.find(xml.attribute(u"id"));
        require(link != links.end());
        if (link->second.type == u"worksheet") outline.first_worksheet = link->second.part;
    };
    const auto is_set = [&](QStringView attribute) {
        return QStringList{"1", "true"}.contains(xml.attribute(attribute));
    };
    xml.for_each_child([&] {
        if (xml.is(u"workbookPr") && is_set(u"date1904")) outline.date_system = DateSystem::from_1904;
        if (xml.is(u"calcPr") && is_set(u"fullCalcOnLoad")) outline.calculates_on_load = true;
        if (xml.is(u"sheets")) xml.for_each_child(u"sheet", read_sheet);
    });
    require(!outline.first_worksheet.isEmpty(), fault::no_worksheet);
    return outline;
}

std::vector<QString> read_strings(XmlPart xml) {
    std::vector<QString> strings;
    xml.for_each_child(u"si", [&] {
        require(strings.size() < Cells::max_count, fault::too_large);
        strings.push_back(read_rich_text(xml));
    });
    return strings;
}

DateStyles read_styles(XmlPart xml, DateSystem system) {
    FormatCodes codes;
    std::vector<int> format_of_style;
    const auto format = [&] {
        require(codes.size() + format_of_style.size() < max_entries, fault::too_large);
        return xml.attribute(u"numFmtId").toInt();
    };
    xml.for_each_child([&] {
        if (xml.is(u"numFmts")) xml.for_each_child(u"numFmt", [&] { codes[format()] = xml.attribute(u"formatCode"); });
        if (xml.is(u"cellXfs")) xml.for_each_child(u"xf", [&] { format_of_style.push_back(format()); });
    });
    return {system, codes, format_of_style};
}

} // namespace

XlsxFile::XlsxFile(const Container &container) {
    const QString book = linked_part(read_links(container, ""), u"officeDocument");
    require(book.endsWith(".xml", Qt::CaseInsensitive) && XmlPart(container, book).is(u"workbook"), fault::foreign);
    const Links links = read_links(container, book);
    const Outline outline = read_outline({container, book}, links);
    first_worksheet = outline.first_worksheet;
    calculates_on_load = outline.calculates_on_load;
    if (const QString part = linked_part(links, u"sharedStrings"); container.has(part))
        strings = read_strings({container, part});
    if (const QString part = linked_part(links, u"styles"); !part.isEmpty())
        dates = read_styles({container, part}, outline.date_system);
}

QString read_plain_text(XmlPart &xml) {
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    const QString escaped = xml.text();
    if (!escaped.contains(u"_x")) return escaped;
    QString text;
    qsizetype done = 0;
    for (const auto &match : escape.globalMatch(escaped)) {
        text += escaped.sliced(done, match.capturedStart() - done) + QChar(match.capturedView(1).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return text + escaped.sliced(done);
}

QString read_rich_text(XmlPart &xml) {
    QString text;
    xml.for_each_child([&] {
        if (xml.is(u"t")) text += read_plain_text(xml);
        if (xml.is(u"r")) text += read_rich_text(xml);
    });
    return text;
}

} // namespace workbook
