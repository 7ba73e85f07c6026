#include "platform/ui/saving.h"

#include "platform/ui/boxes.h"

bool commit_or_report(Database &database, const Handler &write, const SaveTexts &texts) {
    try {
        database.begin();
        write();
        database.commit();
        return true;
    } catch (const Error &error) {
        database.rollback(); // first, so that no lock is held while the box waits
        warn(texts.title, texts.failure, error.text());
        return false;
    }
}

bool save_and_report(Database &database, const Handler &write, const SaveTexts &texts) {
    if (!commit_or_report(database, write, texts)) return false;
    warn(texts.title, texts.success);
    return true;
}
