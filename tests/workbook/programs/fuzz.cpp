// A libFuzzer target for both readers and the template opener; docs/workbooks.md tells how to run it. An input is a
// whole file, a bare workbook stream, or the parts of an .xlsx as "name\0content\0...". The last two are packed first,
// so that mutations reach the parsers and do not stop at the container.

#include "platform/workbook/reader.h"
#include "platform/workbook/writer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gsf/gsf.h>

using namespace workbook;

namespace {

QString stored(const QByteArray &bytes) {
    static const QTemporaryDir folder;
    QFile file(folder.filePath("input"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    return file.fileName();
}

QByteArray zipped(const QByteArrayList &parts) {
    GsfOutput *memory = gsf_output_memory_new();
    GsfOutfile *zip = gsf_outfile_zip_new(memory, nullptr);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        GsfOutput *part = gsf_outfile_new_child_full(zip, parts[i], false, "compression-level", 0, nullptr);
        if (!part) continue;
        gsf_output_write(part, parts[i + 1].size(), reinterpret_cast<const guint8 *>(parts[i + 1].data()));
        gsf_output_close(part);
        g_object_unref(part);
    }
    gsf_output_close(GSF_OUTPUT(zip));
    const QByteArray bytes(reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory))),
                           gsf_output_size(memory));
    g_object_unref(zip);
    g_object_unref(memory);
    return bytes;
}

QByteArray packed(const QByteArray &input) {
    static const Container any_xls(TEMPLATE_XLS);
    if (input.startsWith("\x09\x08")) return any_xls.with_stream(workbook_stream, input.toStdString());
    return input.startsWith("_rels") ? zipped(input.split('\0')) : input;
}

QByteArray filled(const QString &path) {
    Book book(path);
    const Value values[] = {"文", QDate(2008, 8, 8), 430102200808, {}};
    for (int i = 0; i < 12; ++i) book.first_sheet().set(1 + i / 3, 1 + i % 3, values[i % 4]);
    book.add_sheet("新").set(1, 1, "字");
    return book.bytes();
}

void unless_refused(const std::function<void()> &work) {
    try {
        work();
    } catch (const Error &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size) {
    const QString path = stored(packed(QByteArray(data, size)));
    QByteArray saved;
    unless_refused([&] { read_first_sheet(path); });
    unless_refused([&] { saved = filled(path); });
    // Whatever template was accepted, the result has to read back.
    if (!saved.isEmpty() && read_first_sheet(stored(saved)).at(1, 1).value != "字") std::abort();
    return 0;
}
