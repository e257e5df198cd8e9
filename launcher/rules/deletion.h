#pragma once

// Deleting a company: copy its folders, mark its records, erase what was copied, in that order. A failure
// before the records are marked leaves everything as it was.

#include "launcher/rules/upkeep.h"

inline const QString deletion_title = QStringLiteral("BORRAR EMPRESA");

Verdict check_deletion(const CompanyData& shown);

struct Deletion {
    /// Why part of the company's folder is still there; empty when all of it is gone.
    QString leftover;
};

Outcome<Deletion> delete_company(Tables& root, const QString& code, const dbf::Progress& progress = {});
