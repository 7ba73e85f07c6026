#pragma once

// The folder in which the program is started: the database and the files that lie beside it.

#include <QDir>

#include <optional>

inline const QString database_file = "duv.mdb";
inline const QString template_file = "excelfile/template.xls";
inline const QString manual_file = "操作说明.files/操作说明.htm";

// Connects sqlca and notes the template's path. Throws Error with a reason that a person can act on. Returns what the
// user must be told before signing in, if anything.
std::optional<QString> open_data_folder(const QDir &folder);
// Whether sqlca's file and its folder can be written now, which every save needs.
bool data_folder_is_writable();

// Makes the database with its one user, admin. It appears whole or not at all, and never replaces a file.
void create_database(const QDir &folder, const QString &admin_password_hash);
