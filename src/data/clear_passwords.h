#pragma once

#include "platform/db/database.h"

#include <QObject>

#include <memory>
#include <thread>

// Hashes the passwords that an older folder holds in the clear. Each hash takes a tenth of a second, so they are made
// on a thread of their own while the login shows, and then stored together in one transaction, each only where it is
// still what was read. A failure or an early end costs nothing: the next start tries again, and a login hashes its own.
class ClearPasswords {
public:
    explicit ClearPasswords(Database &database);
    // Waits for the hash in hand at most, and stores nothing.
    ~ClearPasswords() = default;
    ClearPasswords(const ClearPasswords &) = delete;
    ClearPasswords &operator=(const ClearPasswords &) = delete;

    // Whether the hashes have been stored, or given up.
    bool is_done() const { return *done; }

private:
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    QObject receiver; // the window's thread, where the database is written
    std::jthread hashing;
};
