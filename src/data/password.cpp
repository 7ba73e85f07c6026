#include "data/password.h"

#include "platform/value/error.h"
#include "platform/value/text.h"

#include <sodium.h>

namespace {

QByteArray secret(const QString &password) {
    if (sodium_init() < 0) throw Error("无法初始化密码库。");
    return trim_blanks(password).toUtf8();
}

} // namespace

// The empty password keeps no secret, so it is hashed at the least cost, by which it is also told at a glance.
QString hash_password(const QString &password) {
    const QByteArray bytes = secret(password);
    const bool is_empty = bytes.isEmpty();
    const auto operations = is_empty ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = is_empty ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), operations, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("内存不足，无法加密密码。");
    return hash;
}

bool is_password_hash(const QString &stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool is_empty_password(const QString &stored) {
    if (!is_password_hash(stored)) return password_matches({}, stored);
    const QByteArray hash = stored.toUtf8();
    const bool is_cheap = crypto_pwhash_argon2id_str_needs_rehash(hash.constData(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                                                  crypto_pwhash_argon2id_MEMLIMIT_MIN) == 0;
    return is_cheap && password_matches({}, stored);
}

bool password_matches(const QString &password, const QString &stored) {
    const QByteArray bytes = secret(password);
    if (!is_password_hash(stored)) return bytes == trim_blanks(stored).toUtf8(); // as if it had been hashed
    const QByteArray hash = stored.toUtf8().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
}
