#pragma once

#include "common/data/dictionary.h"
#include "common/data/tables.h"

/// Names are compared without their outer blanks and without regard to case.
std::vector<Stored<USUARIO>> accounts_named(Table<USUARIO>& accounts, const QString& name);

Refusal account_refusal(const QString& text, const QString& field);

/// Whether the table's `clave`, which other editions may have made narrower, holds the hash whole.
bool has_room_for(const Table<USUARIO>& accounts, const QString& hash);

struct NewAccount {
    QString name;
    QString password;
    QString confirmation;
};

/// The checks that leave what was typed in its boxes.
Verdict check_new_account(const NewAccount& account);

/// Refuses a name that is already in use. The new account has no rights.
Verdict add_account(Tables& tables, const NewAccount& account);

/// The rows of CN_OPCIO, each marked with its character of the rights string.
std::vector<CN_OPCIO> options_with_marks(Tables& tables, const QString& rights);

/// Both refuse to leave no account that may open the rights screen, and then write nothing.
/// Only the marks that `marked` changes from `shown`, the options as the screen showed them, are written:
/// every other character takes what is stored now, so what another user changed meanwhile stands. A mark
/// that another user changed too, or an account that another user deleted, refuses the save.
Verdict store_rights(Tables& tables, const QString& name, const std::vector<CN_OPCIO>& shown,
                     const std::vector<CN_OPCIO>& marked);
Verdict delete_account(Tables& tables, const QString& name);
