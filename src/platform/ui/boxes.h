#pragma once

// Every message box and file dialog of the program. Texts are plain: nothing in a name is taken for markup.

#include <QString>

#include <optional>

enum class Default { ok, cancel };

// The detail, if any, stands below the text.
void notify(const QString &title, const QString &text, const QString &detail = {});
// With the exclamation icon.
void warn(const QString &title, const QString &text, const QString &detail = {});
// OK and Cancel; true for OK.
bool ask(const QString &title, const QString &text, Default button);
// The same with the exclamation icon, and Cancel as the default.
bool ask_with_warning(const QString &title, const QString &text, const QString &detail = {});

// While one lives, notices and warnings wait, and are shown when the last one ends: a box that waits inside a read
// transaction would keep every other copy of the program from saving. A question is asked at once.
class HeldBoxes {
public:
    HeldBoxes();
    ~HeldBoxes();
    HeldBoxes(const HeldBoxes &) = delete;
    HeldBoxes &operator=(const HeldBoxes &) = delete;
};

std::optional<QString> choose_file_to_open(const QString &title);
// `filter` is a description and a pattern, such as "Text, *.TXT". The pattern's extension is added to a name that
// lacks it, and nothing is asked about a file that exists.
std::optional<QString> choose_file_to_save(const QString &title, const QString &file_name, const QString &filter);
