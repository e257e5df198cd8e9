/*
 * Turns a typed password into a storable hash and checks a typed one against either stored form.
 * Both ways first bring the typed text to the same normal bytes. The check then tells the form by
 * length: a short value is compared with the scrambled typed password, a long one goes to
 * libsodium once its stated cost is accepted.
 */
#include "common/data/passwords.h"

#include "base/failure.h"
#include "base/text.h"

#include <QRegularExpression>
#include <array>
#include <sodium.h>

namespace {

// Only blanks: a scrambled password may begin or end with a character that Unicode takes for a space.
QString without_outer_blanks(QString text) {
    while (text.startsWith(' ')) text.remove(0, 1);
    return without_trailing_blanks(text);
}

// Existing hashes were made from these bytes, so any change to the steps here would stop them from
// matching.
std::string normalised(const QString& typed) {
    return encode_1252(upper(without_outer_blanks(typed)));
}

// sodium_init gives 1 when it has already run, so only a negative result is a failure and repeated
// calls do no harm.
void start_sodium() {
    if (sodium_init() < 0) throw Failure("No se pudo iniciar el cifrado de contraseñas.");
}

std::optional<std::string> scrambled(std::string password) {
    const int length = static_cast<int>(password.size());
    for (int position = 1; position <= length; ++position) {
        // The sign alternates and is minus at the last character. Each code grows by 1 to 2 *
        // length - 1, so it never falls below 0: "ABC" becomes "BEH" by adding 1, 3 and 5.
        const int sign = (length - position + 1) % 2 == 0 ? 1 : -1;
        char& character = password[position - 1];
        const int code = static_cast<unsigned char>(character) + length + sign * (length - 2 * position + 1);
        // The result would not fit in a byte; the empty optional equals no stored value.
        if (code > 255) return std::nullopt;
        character = static_cast<char>(code);
    }
    return password;
}

/// A hash text names its own cost, and anyone who can write the table can name one that takes all the
/// machine's memory or never ends.
bool is_affordable(const QString& hash) {
    static const QRegularExpression head(R"(^\$argon2id?\$v=\d+\$m=(\d{1,9}),t=(\d{1,9}),p=[1-8]\$)");
    const auto cost = head.match(hash);
    // Argon2 states memory in KiB, hence the 1024. Nine digits at most keep the product from
    // overflowing.
    return cost.hasMatch() && cost.captured(1).toULongLong() * 1024 <= crypto_pwhash_MEMLIMIT_MODERATE &&
           cost.captured(2).toULongLong() <= crypto_pwhash_OPSLIMIT_SENSITIVE;
}

} // namespace

QString hash_password(const QString& typed) {
    start_sodium();
    const std::string password = normalised(typed);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The text holds its own salt and cost. Raising these limits above those in is_affordable
    // would make password_matches reject new hashes.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Failure("No hay memoria suficiente para cifrar la contraseña.");
    }
    return QString::fromLatin1(hash.data());
}

bool is_scrambled(const QString& stored) {
    return without_outer_blanks(stored).size() <= longest_password;
}

bool password_matches(const QString& typed, const QString& stored) {
    const std::string password = normalised(typed);
    const QString value = without_outer_blanks(stored);
    // Without the emptiness test, a blank stored value would match a blank typed password.
    if (is_scrambled(value)) return !value.isEmpty() && scrambled(password) == encode_1252(value);
    if (!is_affordable(value)) return false;
    start_sodium();
    return crypto_pwhash_str_verify(encode_1252(value).c_str(), password.data(), password.size()) == 0;
}
