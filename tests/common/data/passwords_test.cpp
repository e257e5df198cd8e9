/*
 * Checks that a typed password is matched against both stored forms, the Argon2 hash and the older
 * scrambled text, and that a damaged or excessively costly hash matches nothing.
 */
#include "common/data/passwords.h"

#include "tests/support/support.h"

TEST(Passwords, AHashIsSaltedAndIgnoresCaseAndOuterBlanks) {
    const QString hash = hash_password(" añil 7");
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    EXPECT_NE(hash, hash_password(" añil 7"));
    // Trailing blanks after the stored hash are ignored as well, but Ñ and N remain different
    // letters.
    EXPECT_TRUE(password_matches("AÑIL 7  ", hash + "  "));
    EXPECT_FALSE(password_matches("ANIL 7", hash));
    EXPECT_FALSE(password_matches(hash, hash));
}

TEST(Passwords, TheScrambledFormIsStillRead) {
    EXPECT_TRUE(password_matches("abc", "BEH"));
    EXPECT_TRUE(password_matches("1234", "856;"));
    EXPECT_FALSE(password_matches("abc", "beh"));
    EXPECT_FALSE(password_matches("BEH", "BEH"));
    // A blank stored password does not admit an empty one.
    EXPECT_FALSE(password_matches("", "   "));
    EXPECT_TRUE(password_matches("ÿ", "\u00A0")) << "Ÿ scrambles to the no-break space";
    EXPECT_FALSE(password_matches("÷AAAAA", "\x02"
                                            "DHHDL"))
        << "a code above 255 must not wrap around";
}

TEST(Passwords, ADamagedOrRuinousHashMatchesNothing) {
    const QString hash = hash_password("clave");
    // The replacements below rely on this text. 65536 KiB is 64 MiB, while the altered value would
    // ask for nearly a terabyte.
    ASSERT_THAT(hash, HasText("m=65536,t=2,"));
    for (const QString& stored : {hash.left(40), QString(hash).replace("m=65536", "m=999999999"),
                                  QString(hash).replace("t=2,", "t=999999999,"), QString(60, 'x')}) {
        EXPECT_FALSE(password_matches("clave", stored));
    }
}
