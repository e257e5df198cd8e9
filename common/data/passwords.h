#pragma once

// A password counts without its outer blanks and without regard to case. It is stored as a salted Argon2id
// hash. Accounts made before hashing hold a reversible scrambled form, which is still read but never written:
// it gives way to a hash once its owner logs in.

#include <QString>

/// The most characters that a password box takes.
inline constexpr int longest_password = 12;

/// The text to store in USUARIO.clave.
QString hash_password(const QString& typed);

/// Whether a stored value is in the scrambled form of the accounts made before hashing.
bool is_scrambled(const QString& stored);

/// A stored value that is damaged matches nothing.
bool password_matches(const QString& typed, const QString& stored);
