#include "data/password.h"

#include "platform/value/error.h"
#include "platform/value/text.h"

#include <QHash>

#include <sodium.h>

namespace {

QByteArray secret(const QString &password) {
    if (sodium_init() < 0) throw Error("无法初始化密码库。");
    return trim_blanks(password).toUtf8();
}

} // namespace

QString hash_password(const QString &password) {
    const QByteArray bytes = secret(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("内存不足，无法加密密码。");
    return hash;
}

bool is_password_hash(const QString &stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool is_empty_password(const QString &stored) {
    static QHash<QString, bool> known;
    const auto found = known.constFind(stored);
    if (found != known.cend()) return *found;
    return known[stored] = password_matches({}, stored);
}

bool password_matches(const QString &password, const QString &stored) {
    const QByteArray bytes = secret(password);
    if (!is_password_hash(stored)) return bytes == stored.toUtf8();
    const QByteArray hash = stored.toUtf8().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
}
