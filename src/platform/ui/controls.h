#pragma once

#include "platform/ui/commands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Button : public QPushButton {
public:
    Button(const QString &caption, Handler handler, QWidget *parent);

    // Runs the handler as a subroutine, even while the button is disabled.
    void fire() const;
    // The caption stays if the picture cannot be read.
    void show_picture(const QString &path);

private:
    void paintEvent(QPaintEvent *event) override;

    Handler handler;
    QPixmap picture;
};

// A button that nobody sees: other handlers fire it, and other windows post to it.
using Worker = Button;

class Field : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The whole number typed, or 0 for any other text.
    qint64 whole() const;

    // Only a move between the controls of one window counts: not a box, a pop-up or the window's activation.
    Handler on_enter;
    Handler on_leave;
};

class Label : public QLabel {
public:
    Label(const QString &text, QWidget *parent);
};

// A status text that is painted before the work that it announces, and stands until the end of the scope.
class Announcement {
public:
    // A window without a status line passes none.
    Announcement(Label *status, const QString &text);
    Announcement(const Announcement &) = delete;
    ~Announcement();

private:
    Label *status;
};

// A list to choose from that starts with nothing chosen.
class DropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The choice stays if it is still on offer.
    void offer(const QStringList &entries);
    // A text that is not on offer is shown all the same.
    void choose(const QString &text);
};
