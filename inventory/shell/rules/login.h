#pragma once

#include "common/data/dictionary.h"
#include "common/data/globals.h"
#include "common/data/tables.h"

/// The date that the login proposes. A refusal means that nobody can work in this fiscal year.
Outcome<Date> default_working_date(Period year, Date today);

Verdict check_working_date(Period year, Date date);

struct Attempt {
    Date date;
    Decimal<2> rate;
    Decimal<6> ufv;
    QString user;
    QString password;
};

/// The checks that leave what was typed in its boxes.
Verdict check_attempt(Period year, const Attempt& attempt);

Outcome<Stored<USUARIO>> find_account(Tables& tables, const Attempt& attempt);

/// Replaces the reversible form in which older accounts keep their password by a hash of the one just typed.
void hash_scrambled_password(Tables& tables, const Stored<USUARIO>& account, const QString& typed);

/// What the login proposed for the working date.
struct Proposal {
    Decimal<2> rate;
    Decimal<6> ufv;
    Decimal<5> day_rate; ///< the day's own, as it was read: 0 when the rate came from an earlier day
};

/// Stores the rate and the UFV of the working date, each only when it is above zero. A value left as
/// `proposed` is not written over one that another user has stored for the day meanwhile; a rate proposed
/// from an earlier day is still stored for a day that has none. A value typed over one that another user
/// has changed since it was proposed is refused, with nothing stored.
Verdict store_day(Tables& tables, const Attempt& attempt, const Proposal& proposed = {});

/// A menu option, by its pop-up and its place there, and whether the user may open it.
struct Permission {
    QString nom_bar;
    Whole no_bar = 0;
    bool granted = false;
};

std::vector<Permission> permissions(Tables& tables, const QString& rights);
