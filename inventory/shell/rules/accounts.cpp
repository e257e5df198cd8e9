#include "inventory/shell/rules/accounts.h"

#include "base/failure.h"
#include "base/text.h"
#include "common/data/passwords.h"

namespace {

Verdict check_name_is_free(Table<USUARIO>& accounts, const QString& name) {
    if (accounts_named(accounts, name).empty()) return {};
    return account_refusal("        El usuario ya existe                 ", "txtusuario");
}

std::vector<Stored<USUARIO>> accounts_named_exactly(Write& write, const QString& name) {
    return write.table<USUARIO>().where(
        [&](const USUARIO& account) { return account.usuario.trimmed() == name; });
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

void store_rights(Tables& tables, const QString& name, const std::vector<CN_OPCIO>& marked_options) {
    QString rights;
    for (const CN_OPCIO& option : marked_options) rights += option.uno_cero == 1 ? "1" : "0";
    tables.write<USUARIO>([&](Write& write) {
        for (auto& account : accounts_named_exactly(write, name)) {
            account.clave1 = rights;
            write.update(account);
        }
    });
}

Verdict delete_account(Tables& tables, const QString& name) {
    return tables.write<USUARIO>([&](Write& write) -> Verdict {
        for (const auto& account : accounts_named_exactly(write, name)) write.remove(account);
        if (write.table<USUARIO>().first()) return {};
        return Refusal{"No se puede borrar al único usuario: nadie podría volver a ingresar a esta gestión.",
                       "Borrado de Usuario", Icon::stop, "List1"};
    });
}
