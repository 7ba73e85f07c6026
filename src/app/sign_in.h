#pragma once

#include <QString>

// Sets username and paws if the user exists and the password is theirs. A database that cannot be read knows nobody.
bool sign_in(const QString &name, const QString &password);
// Asked afresh each time, so that a change to the signed-in user's row counts at once.
bool may_maintain_users();
