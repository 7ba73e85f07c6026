#include "platform/workbook/container.h"

#include "platform/workbook/container_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gsf/gsf.h>

namespace workbook {
namespace {

constexpr qint64 max_size = 128 << 20; // of the file, and of anything unpacked from it
constexpr int max_depth = 32;
constexpr ByteView compound_signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", zip_signature = "PK\3\4";
constexpr auto not_written = "无法生成工作簿文件。";

struct Unreference {
    void operator()(void *object) const { g_object_unref(object); }
};
template <typename Object>
using Owned = std::unique_ptr<Object, Unreference>;

Bytes read_file(const QString &path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error(QString("无法打开文件“%1”。").arg(QDir::toNativeSeparators(path)));
    const Bytes start = file.peek(compound_signature.size()).toStdString();
    require(start.starts_with(compound_signature) || start.starts_with(zip_signature), fault::foreign);
    require(file.size() <= max_size, fault::too_large);
    Bytes bytes(file.size(), '\0');
    require(file.read(bytes.data(), std::ssize(bytes)) == std::ssize(bytes));
    return bytes;
}

bool is_folder(GsfInput *input) {
    return GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0;
}

bool is_named(GsfInfile *folder, int index, const QString &name) {
    return name.compare(QString::fromUtf8(gsf_infile_name_by_index(folder, index)), Qt::CaseInsensitive) == 0;
}

Owned<GsfInput> open_child(GsfInfile *folder, int index) {
    Owned<GsfInput> child(gsf_infile_child_by_index(folder, index));
    require(child != nullptr);
    return child;
}

Owned<GsfInput> find(GsfInfile *folder, const QString &path) {
    const QString name = path.section(u'/', 0, 0), rest = path.section(u'/', 1);
    for (int i = 0, count = gsf_infile_num_children(folder); i < count; ++i) {
        if (!is_named(folder, i, name)) continue;
        auto child = open_child(folder, i);
        if (rest.isEmpty()) return child;
        if (is_folder(child.get())) return find(GSF_INFILE(child.get()), rest);
    }
    return {};
}

// Piece by piece, so that a false size fails before it is allocated.
Bytes read_all(GsfInput *input) {
    require(gsf_input_size(input) <= max_size, fault::too_large);
    Bytes bytes;
    while (const auto size = std::min<gsf_off_t>(gsf_input_remaining(input), 1 << 16)) {
        const guint8 *piece = gsf_input_read(input, size, nullptr);
        require(piece != nullptr);
        bytes.append(reinterpret_cast<const char *>(piece), size);
    }
    return bytes;
}

// Copies the storages and streams of a compound file, macros and embedded objects among them.
class Copier {
public:
    // Streams that add up to more than their file share sectors.
    explicit Copier(qint64 file_size) : bytes_left(file_size) {}

    void copy_storage(GsfInfile *from, GsfOutfile *to, const QString &except = {}, int depth = 0) {
        require(depth < max_depth);
        guint8 class_id[16] = {};
        gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(from), class_id);
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(to), class_id);
        for (int i = 0, count = gsf_infile_num_children(from); i < count; ++i)
            if (!is_named(from, i, except)) copy_child(open_child(from, i).get(), to, depth);
    }

    static void add_stream(GsfOutfile *to, const char *name, ByteView content) {
        const auto stream = add_child(to, name, false);
        const auto *data = reinterpret_cast<const guint8 *>(content.data());
        require(gsf_output_write(stream.get(), content.size(), data) && gsf_output_close(stream.get()), not_written);
    }

private:
    static Owned<GsfOutput> add_child(GsfOutfile *to, const char *name, bool is_storage) {
        Owned<GsfOutput> child(gsf_outfile_new_child(to, name, is_storage));
        require(child != nullptr, not_written);
        return child;
    }

    void copy_child(GsfInput *child, GsfOutfile *to, int depth) {
        if (is_folder(child)) {
            const auto storage = add_child(to, gsf_input_name(child), true);
            copy_storage(GSF_INFILE(child), GSF_OUTFILE(storage.get()), {}, depth + 1);
            require(gsf_output_close(storage.get()), not_written);
        } else {
            bytes_left -= gsf_input_size(child);
            require(bytes_left >= 0);
            add_stream(to, gsf_input_name(child), read_all(child));
        }
    }

    qint64 bytes_left;
};

} // namespace

struct Container::Opened {
    Bytes file;
    Owned<GsfInfile> root;
};

Container::Container(const QString &path) : opened(new Opened{read_file(path)}) {
    if (!is_zip()) check_directory_length(opened->file);
    const auto *data = reinterpret_cast<const guint8 *>(opened->file.data());
    const Owned<GsfInput> input(gsf_input_memory_new(data, std::ssize(opened->file), false));
    opened->root.reset(is_zip() ? gsf_infile_zip_new(input.get(), nullptr)
                                : gsf_infile_msole_new(input.get(), nullptr));
    require(opened->root != nullptr);
}

Container::~Container() = default;

bool Container::is_zip() const {
    return opened->file.starts_with(zip_signature);
}

bool Container::has(const QString &name) const {
    return find(opened->root.get(), name) != nullptr;
}

Bytes Container::read(const QString &name) const {
    const auto input = find(opened->root.get(), name);
    require(input && !is_folder(input.get()));
    Bytes content = read_all(input.get());
    if (is_zip()) check_entry_checksum(opened->file, content);
    return content;
}

QByteArray Container::with_stream(const QString &name, ByteView content) const {
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> root(gsf_outfile_msole_new(memory.get()));
    Copier::add_stream(root.get(), qUtf8Printable(name), content);
    Copier(std::ssize(opened->file)).copy_storage(opened->root.get(), root.get(), name);
    require(gsf_output_close(GSF_OUTPUT(root.get())), not_written);
    const guint8 *data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return {reinterpret_cast<const char *>(data), static_cast<qsizetype>(gsf_output_size(memory.get()))};
}

} // namespace workbook
