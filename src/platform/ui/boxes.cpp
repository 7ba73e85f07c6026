#include "platform/ui/boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

namespace {

class Box : public QMessageBox {
public:
    Box(Icon icon, const QString &title, const QString &text, StandardButtons buttons = Ok)
        : QMessageBox(icon, title, text, buttons, QApplication::activeWindow()) {
        setTextFormat(Qt::PlainText);
        button(Ok)->setText("确定");
        if (buttons & Cancel) button(Cancel)->setText("取消");
    }
};

class FileDialog : public QFileDialog {
public:
    explicit FileDialog(const QString &title) : QFileDialog(QApplication::activeWindow(), title, QDir::currentPath()) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    }

    std::optional<QString> choose() {
        if (exec() != Accepted || selectedFiles().isEmpty()) return {};
        return selectedFiles().constFirst();
    }
};

} // namespace

void notify(const QString &title, const QString &text) {
    Box(Box::Information, title, text).exec();
}

void warn(const QString &title, const QString &text, const QString &reason) {
    Box box(Box::Warning, title, text);
    box.setInformativeText(reason);
    for (QLabel *label : box.findChildren<QLabel *>()) label->setTextFormat(Qt::PlainText);
    box.exec();
}

bool ask(const QString &title, const QString &text, Default button) {
    Box box(Box::Question, title, text, Box::Ok | Box::Cancel);
    box.setDefaultButton(button == Default::ok ? Box::Ok : Box::Cancel);
    return box.exec() == Box::Ok;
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
