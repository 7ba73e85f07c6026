#pragma once

// Files that the user may not write, as a school's staff meet them. The superuser may write and read any file whatever
// its mode, so these tests either use what binds the superuser too or run a step as an ordinary user.

#include <QString>

#include <functional>
#include <string>

// Makes a file or folder read-only, or writable again; an immutable one for the superuser. False if that cannot be
// done.
bool set_read_only(const QString &path, bool read_only);

// When the tests run as the superuser, gives the file or folder, with all that it holds, to the ordinary user of
// as_ordinary_user, so that a file made afterwards by the superuser is another account's.
void hand_over(const QString &path);
bool runs_as_superuser();

// Runs the step in a child process, which ends without cleaning up, as a program that is killed does, and returns what
// the step returned. As an ordinary user, the child is nobody if the tests run as the superuser.
std::string in_child_process(const std::function<std::string()> &step);
std::string as_ordinary_user(const std::function<std::string()> &step);
