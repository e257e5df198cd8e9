/*
 * Holds the rules of the login: which date to propose, whether an attempt is complete, which
 * account it matches, what it stores for the day and what the user may open. The caller keeps the
 * proposal and passes it back with the attempt, as store_day() tells a typed value from an
 * untouched one by comparing the two.
 */
#include "inventory/shell/rules/login.h"

#include "common/data/figure_formats.h"
#include "common/data/merge.h"
#include "common/data/passwords.h"
#include "common/data/rates.h"
#include "inventory/shell/rules/accounts.h"

Outcome<Date> default_working_date(Period year, Date today) {
    const bool is_current = year.contains(today);
    // A year that contains today must begin in month 1, 4, 7 or 10: 4 % 3 is 1 and passes, 5 % 3
    // is 2 and is refused. Any other year with a valid start skips this test and proposes its
    // first day.
    if (!year.first.isValid() || (is_current && year.first.month() % 3 != 1)) {
        return Refusal{"ERROR!!! En Gestion  ", "Gestion"};
    }
    return is_current ? today : year.first;
}

Verdict check_working_date(Period year, Date date) {
    return check_in_year(year, date, "Fecha del Comprobante");
}

Verdict check_attempt(Period year, const Attempt& attempt) {
    if (auto refusal = check_working_date(year, attempt.date)) return refusal;
    if (attempt.user.trimmed().isEmpty())
        return Refusal{"Ingrese el Nombre del Usuario ", "Usuario", Icon::none, "txtusuario"};
    if (attempt.password.trimmed().isEmpty())
        return Refusal{"Ingrese la Clave ", "Clave", Icon::none, "txtclave"};
    return {};
}

Outcome<Stored<USUARIO>> find_account(Tables& tables, const Attempt& attempt) {
    const auto named = accounts_named(tables.table<USUARIO>(), attempt.user);
    for (const Stored<USUARIO>& account : named) {
        // Names that differ only in case match the same attempt, so each account is tried and the
        // first whose password fits is taken.
        if (password_matches(attempt.password, account.clave)) return account;
    }
    return account_refusal(named.empty() ? "        El usuario no esta registrado                 "
                                         : "        Contraseña incorrecta                 ",
                           "txtusuario");
}

void hash_scrambled_password(Tables& tables, const Stored<USUARIO>& account, const QString& typed) {
    if (!is_scrambled(account.clave)) return;
    // The typed password is not compared here, so it must already have matched this account.
    // Hashing is slow and therefore done before the write begins.
    const QString hash = hash_password(typed);
    tables.write<USUARIO>([&](Write& write) {
        auto& accounts = write.table<USUARIO>();
        // The account may have been deleted or changed meanwhile, and an old table may be too narrow.
        const auto current = accounts.read(account.record);
        if (!current || current->clave != account.clave || !has_room_for(accounts, hash)) return;
        write.set<&USUARIO::clave>(account.record, hash);
    });
}

namespace {

/// The rate that the clerk means for the day: the one typed, or the day's own when the proposal was left.
Decimal<5> typed_rate(const Attempt& attempt, const Proposal& proposed) {
    // With 7.12 proposed and a day rate of 7.12345, leaving 7.12 gives 7.12345, while typing 7.15
    // gives 7.15.
    return attempt.rate != proposed.rate && attempt.rate > 0 ? Decimal<5>(attempt.rate) : proposed.day_rate;
}

} // namespace

Verdict store_day(Tables& tables, const Attempt& attempt, const Proposal& proposed) {
    if (attempt.rate <= 0 && attempt.ufv <= 0) return {};
    return tables.write<CN_TC, CN_UFV>([&](Write& write) -> Verdict {
        // Read inside the write, so that the comparison is with what is stored at the time of
        // saving.
        const Decimal<5> stored_rate = rate_of(tables, attempt.date);
        const Decimal<6> stored_ufv = ufv_of(tables, attempt.date);
        const QString day = " del " + date_text(attempt.date);
        // A UFV not above zero is replaced by the proposed one and so counts as unchanged. A
        // negative stored UFV is raised to 0, which makes it equal to a proposal of 0.
        const std::array readings{
            reading("Tipo de Cambio" + day, proposed.day_rate, typed_rate(attempt, proposed), stored_rate, 0,
                    {.mask = rate_box_mask, .blank_zero = true}),
            reading("UFV" + day, proposed.ufv, attempt.ufv > 0 ? attempt.ufv : proposed.ufv,
                    std::max(stored_ufv, Decimal<6>{}), 0, {.mask = ufv_box_mask, .blank_zero = true})};
        if (auto refusal = overtaken(readings)) return refusal;
        // The box shows two of the rate's five decimals: accepting it must not round the stored one.
        const bool new_rate =
            attempt.rate != proposed.rate
                ? left_otherwise(Number(stored_rate), Number(attempt.rate), {.mask = rate_box_mask})
                : stored_rate <= 0;
        if (attempt.rate > 0 && new_rate) store_rate(write, attempt.date, attempt.rate);
        if (attempt.ufv > 0 && attempt.ufv != proposed.ufv) store_ufv(write, attempt.date, attempt.ufv);
        return {};
    });
}

std::vector<Permission> permissions(Tables& tables, const QString& rights) {
    std::vector<Permission> result;
    // Rows and characters pair up by position: rights of "10" grant the first option and not the
    // second, and a third, having no character, is not granted either.
    for (const CN_OPCIO& option : options_with_marks(tables, rights)) {
        result.push_back({option.nom_bar.trimmed(), option.no_bar, option.uno_cero == 1});
    }
    return result;
}
