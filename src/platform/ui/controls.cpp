/*
 * Small widgets that tie Qt's controls to the command queue and to plain text. A button's click
 * starts a command, while fire() calls the handler directly, inside whatever is running. An
 * announcement sets a status text for the length of a scope, and a drop-down keeps its choice by
 * text rather than by position.
 */
#include "platform/ui/controls.h"

#include "platform/value/text.h"

#include <QCoreApplication>
#include <QPainter>

Button::Button(const QString &caption, Handler handler, QWidget *parent)
    : QPushButton(caption, parent), handler(std::move(handler)) {
    // Through run_command a click is dropped while another command runs, and an exception ends in
    // a box instead of in Qt.
    connect(this, &QPushButton::clicked, this, [this] { run_command([this] { fire(); }); });
}

void Button::fire() const {
    if (handler) handler();
}

void Button::show_picture(const QString &path) {
    picture.load(path);
}

void Button::paintEvent(QPaintEvent *event) {
    if (picture.isNull()) return QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
    if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 50));
    if (!hasFocus()) return;
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

qint64 Field::whole() const {
    return parse_whole(text()).value_or(0);
}

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

Announcement::Announcement(Label *status, const QString &text) : status(status) {
    if (!status) return;
    status->setText(text);
    status->repaint();
    // Lets the text reach the screen, while clicks and keys wait until later.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Announcement::~Announcement() {
    if (status) status->clear();
}

void DropDown::offer(const QStringList &entries) {
    const QString chosen = currentText();
    clear();
    addItems(entries);
    // Filling an empty list makes Qt choose its first entry, so the index is set in every case;
    // findText gives -1, no choice, for a text that is gone.
    setCurrentIndex(chosen.isEmpty() ? -1 : findText(chosen));
}

void DropDown::choose(const QString &text) {
    // The added entry lasts until the next offer(), which clears the list.
    if (!text.isEmpty() && findText(text) < 0) addItem(text);
    setCurrentIndex(text.isEmpty() ? -1 : findText(text));
}
