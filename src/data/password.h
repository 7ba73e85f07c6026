#pragma once

#include <QString>

// A salted Argon2id hash. Blanks at both ends do not count, here as at the login.
QString hash_password(const QString &password);
bool is_password_hash(const QString &stored);
// A stored value that is no hash is compared as text, without the blanks at either end.
bool password_matches(const QString &password, const QString &stored);
// Whether the stored value is that of the empty password, as hash_password makes it. Quick, unlike a match.
bool is_empty_password(const QString &stored);
