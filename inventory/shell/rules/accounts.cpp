#include "inventory/shell/rules/accounts.h"

#include "base/failure.h"
#include "base/text.h"
#include "common/data/menu_options.h"
#include "common/data/merge.h"
#include "common/data/passwords.h"

#include <algorithm>

namespace {

constexpr auto rights_screen_option =
    *std::ranges::find(menu_options, std::string_view("cn_usuar"), &MenuOption::screen);

Verdict check_name_is_free(Table<USUARIO>& accounts, const QString& name) {
    if (accounts_named(accounts, name).empty()) return {};
    return account_refusal("        El usuario ya existe                 ", "txtusuario");
}

Refusal account_gone(const QString& name) {
    return {"El Usuario " + name + " fue borrado por otro usuario.\nNo se grabó nada.", "Usuario",
            Icon::exclamation};
}

std::vector<Stored<USUARIO>> accounts_named_exactly(Write& write, const QString& name) {
    return write.table<USUARIO>().where(
        [&](const USUARIO& account) { return account.usuario.trimmed() == name; });
}

/// The character of the rights string that decides whether the login opens the rights screen: that of the
/// last option row naming it, as the login applies the rows in order. None when no row names it: then the
/// option is open to everyone.
std::optional<qsizetype> rights_screen_position(Tables& tables) {
    std::optional<qsizetype> position;
    qsizetype row = 0;
    for (const CN_OPCIO& option : tables.table<CN_OPCIO>().all()) {
        if (option.nom_bar.trimmed().toLower() == rights_screen_option.popup &&
            option.no_bar == rights_screen_option.bar) {
            position = row;
        }
        ++row;
    }
    return position;
}

/// Run inside the write, after its changes, so that it judges the accounts as they will be stored. Without
/// an account that may open the rights screen nobody could ever give rights again.
Verdict check_rights_are_kept(Write& write, const QString& title) {
    const auto accounts = write.table<USUARIO>().all();
    if (accounts.empty()) {
        return Refusal{"No se puede borrar al único usuario: nadie podría volver a ingresar a esta gestión.",
                       title, Icon::stop, "List1"};
    }
    const auto position = rights_screen_position(write.tables());
    const bool kept = std::ranges::any_of(accounts, [&](const USUARIO& account) {
        return !position || account.clave1.trimmed().mid(*position, 1) == "1";
    });
    if (kept) return {};
    return Refusal{"Ningún otro usuario tiene la opción \"Acceso a usuario\": sin ella nadie podría volver a "
                   "dar derechos en esta gestión.",
                   title, Icon::stop, "List1"};
}

} // namespace

std::vector<Stored<USUARIO>> accounts_named(Table<USUARIO>& accounts, const QString& name) {
    return accounts.where(
        [&](const USUARIO& account) { return upper(account.usuario.trimmed()) == upper(name.trimmed()); });
}

Refusal account_refusal(const QString& text, const QString& field) {
    return {text, "Error", Icon::information, field};
}

bool has_room_for(const Table<USUARIO>& accounts, const QString& hash) {
    return accounts.binding().column(dbf::position_of<&USUARIO::clave>).width >= hash.size();
}

Verdict check_new_account(const NewAccount& account) {
    if (account.name.trimmed().isEmpty()) {
        return account_refusal("        Ingrese datos del usaurio                 ", "txtusuario");
    }
    if (account.password.trimmed().isEmpty())
        return account_refusal("        Ingrese contraseña                ", "txtclave");
    if (account.confirmation.trimmed().isEmpty()) {
        return account_refusal("        Ingrese confirmar contraseña                 ", "txtrclave");
    }
    if (account.password.trimmed() != account.confirmation.trimmed()) {
        return account_refusal(" La confirmación de la contraseña no es igual a la  contraseña    ",
                               "txtclave");
    }
    return {};
}

Verdict add_account(Tables& tables, const NewAccount& account) {
    auto& accounts = tables.table<USUARIO>();
    if (auto refusal = check_name_is_free(accounts, account.name)) return refusal;
    // Hashing is slow on purpose, so it is done before the lock is taken. Passwords need not differ between
    // accounts: refusing one that another account uses would tell whoever types it that it is in use.
    const QString hash = hash_password(account.password);
    // A cut hash would be taken for a scrambled password, and nobody could log in with it.
    if (!has_room_for(accounts, hash)) {
        throw Failure("La tabla USUARIO de esta gestión no tiene lugar para guardar la contraseña cifrada.");
    }
    return tables.write<USUARIO>([&](Write& write) -> Verdict {
        if (auto refusal = check_name_is_free(accounts, account.name)) return refusal;
        const auto last = accounts.last();
        write.append(USUARIO{
            .usuario = account.name.trimmed(), .clave = hash, .no_usuario = last ? last->no_usuario + 1 : 1});
        return {};
    });
}

std::vector<CN_OPCIO> options_with_marks(Tables& tables, const QString& rights) {
    std::vector<CN_OPCIO> options;
    for (CN_OPCIO& option : tables.table<CN_OPCIO>().all()) {
        option.uno_cero = rights.trimmed().mid(std::ssize(options), 1) == "1" ? 1 : 0;
        options.push_back(option);
    }
    return options;
}

Verdict store_rights(Tables& tables, const QString& name, const std::vector<CN_OPCIO>& shown,
                     const std::vector<CN_OPCIO>& marked) {
    const auto mark = [](const std::vector<CN_OPCIO>& options, size_t row) {
        return row < options.size() && options[row].uno_cero == 1;
    };
    return tables.write<USUARIO>([&](Write& write) -> Verdict {
        auto accounts = accounts_named_exactly(write, name);
        if (accounts.empty()) return account_gone(name);
        for (auto& account : accounts) {
            const QString stored = account.clave1.trimmed();
            std::vector<Reading> readings;
            for (size_t row = 0; row < marked.size(); ++row) {
                readings.push_back(reading(marked[row].nom_opcion.trimmed(), mark(shown, row),
                                           mark(marked, row), stored.mid(qsizetype(row), 1) == "1"));
            }
            if (auto refusal = overtaken(readings, "Usuario")) return refusal;
            QString rights;
            for (size_t row = 0; row < marked.size(); ++row) {
                const bool granted = mark(marked, row) != mark(shown, row)
                                         ? mark(marked, row)
                                         : stored.mid(qsizetype(row), 1) == "1";
                rights += granted ? "1" : "0";
            }
            account.clave1 = rights;
            write.update(account);
        }
        return check_rights_are_kept(write, "Usuario");
    });
}

Verdict delete_account(Tables& tables, const QString& name) {
    return tables.write<USUARIO>([&](Write& write) -> Verdict {
        for (const auto& account : accounts_named_exactly(write, name)) write.remove(account);
        return check_rights_are_kept(write, "Borrado de Usuario");
    });
}
