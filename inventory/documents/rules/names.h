#pragma once

// The names behind the codes of a header. A code without a record has a blank name.

#include "inventory/documents/rules/movement.h"

/// Paternal surname and given names, as the staff lists show a person.
QString listed_name(const IN_PERSO& person);
/// Both surnames, as the boxes of exits and sales show a person.
QString surnames(const IN_PERSO& person);
/// The same by code, which may be the group mark.
QString surnames_of(Tables& tables, Whole code);

/// The supplier of an entry, the client of an exit.
QString party_name(Tables& tables, const IN_GLOSA& header);

/// For a voucher.
struct HeaderNames {
    QString party;
    QString type;
    QString source; ///< the funding source of an entry, the project of an exit
    QString authoriser;
    QString receiver;
};

HeaderNames names_of(Tables& tables, const IN_GLOSA& header);
