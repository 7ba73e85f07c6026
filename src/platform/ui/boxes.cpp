#include "platform/ui/boxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

constexpr int detail_width = 320; // Qt would squeeze it to the width of the short text above
// What the window manager's title bar needs beside the title: the icon and the buttons. A box as narrow as a short text
// such as "存盘成功！" would have its title cut off.
constexpr int title_bar_extra = 128;

// The row of buttons spans the box, as the title bar does. A least width of the text itself would stand in for the
// width that its words need, and cut them off instead of wrapping them.
void make_room_for_title(QMessageBox &box) {
    box.findChild<QDialogButtonBox *>()->setMinimumWidth(box.fontMetrics().horizontalAdvance(box.windowTitle()) +
                                                         title_bar_extra);
}

// Only a question has a default, and with it a Cancel button. True for OK.
bool show_box(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &detail,
              std::optional<Default> question = {}) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setInformativeText(detail);
    for (QLabel *label : box.findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        if (!detail.isEmpty() && label->text() == detail) label->setMinimumWidth(detail_width);
    }
    make_room_for_title(box);
    box.button(QMessageBox::Ok)->setText("确定");
    if (question) {
        box.addButton(QMessageBox::Cancel)->setText("取消");
        box.setDefaultButton(question == Default::ok ? QMessageBox::Ok : QMessageBox::Cancel);
    }
    return box.exec() == QMessageBox::Ok;
}

struct Notice {
    QMessageBox::Icon icon;
    QString title, text, detail;
};

int holders = 0;
std::vector<Notice> held;

void tell(const Notice &notice) {
    if (holders > 0) return held.push_back(notice);
    show_box(notice.icon, notice.title, notice.text, notice.detail);
}

class FileDialog : public QFileDialog {
public:
    explicit FileDialog(const QString &title) : QFileDialog(QApplication::activeWindow(), title, QDir::currentPath()) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setViewMode(List); // the details are partly in English
    }

    std::optional<QString> choose() {
        if (exec() != Accepted || selectedFiles().isEmpty()) return {};
        return selectedFiles().constFirst();
    }
};

} // namespace

void notify(const QString &title, const QString &text, const QString &detail) {
    tell({QMessageBox::Information, title, text, detail});
}

void warn(const QString &title, const QString &text, const QString &detail) {
    tell({QMessageBox::Warning, title, text, detail});
}

HeldBoxes::HeldBoxes() {
    ++holders;
}

HeldBoxes::~HeldBoxes() {
    if (--holders > 0) return;
    for (const Notice &notice : std::exchange(held, {})) tell(notice);
}

bool ask(const QString &title, const QString &text, Default button) {
    return show_box(QMessageBox::Question, title, text, {}, button);
}

bool ask_with_warning(const QString &title, const QString &text, const QString &detail) {
    return show_box(QMessageBox::Warning, title, text, detail, Default::cancel);
}

std::optional<QString> choose_file_to_open(const QString &title) {
    FileDialog dialog(title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.choose();
}

std::optional<QString> choose_file_to_save(const QString &title, const QString &file_name, const QString &filter) {
    const QString extension = filter.section('*', 1).toLower();
    FileDialog dialog(title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString("%1 (*%2 *%3)").arg(filter.section(',', 0, 0), extension.toUpper(), extension));
    dialog.selectFile(file_name);
    const auto path = dialog.choose();
    return path && !path->endsWith(extension, Qt::CaseInsensitive) ? *path + extension : path;
}
