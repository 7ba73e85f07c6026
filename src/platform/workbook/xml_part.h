#pragma once

#include "platform/workbook/container.h"

#include <QIODevice>
#include <QXmlStreamReader>

namespace workbook {

// Walks one XML file of an .xlsx, from inside its root element. Names are taken without their namespaces, which differ
// from program to program.
class XmlPart {
public:
    XmlPart(const Container &container, const QString &name);

    // Calls `visit` on each child of the current element, and passes over those that it does not read to their end.
    template <std::invocable Visit>
    void for_each_child(Visit visit) {
        for (const int parent = depth; advance(), depth >= parent;)
            if (depth == parent + 1 && xml.isStartElement()) visit();
    }

    template <std::invocable Visit>
    void for_each_child(QStringView name, Visit visit) {
        for_each_child([&] {
            if (is(name)) visit();
        });
    }

    bool is(QStringView name) const { return xml.name() == name; }
    // Null if there is none.
    QString attribute(QStringView name) const;
    // Reads the current element to its end.
    QString text();

private:
    // Hands the parser no more than its allowance.
    struct Source : QIODevice {
        explicit Source(Bytes bytes);
        bool isSequential() const override { return true; }
        qint64 readData(char *data, qint64 size) override;
        qint64 writeData(const char *, qint64) override { return -1; }

        Bytes content;
        std::size_t offset = 0;
        qint64 allowance = 0;
    };

    void advance();

    Source source;
    QXmlStreamReader xml;
    int depth = 0;
};

} // namespace workbook
