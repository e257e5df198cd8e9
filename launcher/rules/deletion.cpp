#include "launcher/rules/deletion.h"

#include "base/file_names.h"
#include "base/text.h"
#include "launcher/rules/folders.h"
#include "platform/dbf/disk.h"
#include "platform/dbf/folder_lock.h"
#include "platform/desktop/drive.h"

#include <QDir>

namespace {

/// What has been copied, and so may be erased.
struct Originals {
    QStringList files;
    QStringList folders; ///< each before the one that holds it
};

Failure not_its_folder(const QString& name) {
    return Failure(QString("No se borró la empresa: \"%1\" no es una carpeta propia de la empresa.")
                       .arg(QDir::toNativeSeparators(name)));
}

/// The register's fields say what is erased, so they may name nothing but a true entry of `parent`.
QString own_folder(const QString& parent, const QString& name) {
    if (!is_plain_name(name)) throw not_its_folder(name);
    QString path = path_in(parent, name);
    if (dbf::is_link(path)) throw not_its_folder(path);
    return path;
}

QString company_folder(const Tables& root, const EMPRESAS& title) {
    const QString name = title.sdir1.trimmed();
    if (upper(title.dir1.trimmed()) != root_folder_name) throw not_its_folder(title.dir1);
    if (upper(name) != company_folder_name(title.cod_emp.trimmed())) throw not_its_folder(name);
    return own_folder(root.folder(), name);
}

/// A year whose folder is gone has nothing to save.
QStringList year_folders(const QString& company, const Records& records) {
    QStringList folders;
    for (const EMPRESAS& record : records) {
        const QString folder = own_folder(company, record.sdir2.trimmed());
        if (dbf::has_entry(folder) && !folders.contains(folder)) folders << folder;
    }
    return folders;
}

/// Taken before anything is copied and kept until the files are gone, so that nobody starts to work in a
/// year meanwhile. At the menu a user holds no table, but still holds the year.
Outcome<std::vector<dbf::FolderHold>> hold_for_removal(const QStringList& years) {
    std::vector<dbf::FolderHold> holds;
    for (const QString& year : years) {
        auto hold = dbf::FolderHold::take(year, dbf::FolderHold::Use::removing);
        if (!hold) {
            return Refusal{QString("No se borró la empresa: hay un usuario trabajando en la gestión %1.")
                               .arg(QFileInfo(year).fileName()),
                           deletion_title, Icon::stop};
        }
        holds.push_back(std::move(*hold));
    }
    return holds;
}

void require_idle(const QStringList& years) {
    for (const QString& year : years) {
        if (const auto table = dbf::table_in_use(year)) throw dbf::file_in_use(*table);
    }
}

Originals copy_years(const QStringList& years, const QString& to, const dbf::Progress& progress) {
    Originals originals;
    const auto copy = [&](const QString& folder, const QString& target) {
        // What is left there keeps its folder, and the clerk is told.
        originals.files << copy_files(folder, target, progress, NotPlain::left_there);
        originals.folders << folder;
    };
    for (const QString& year : years) {
        const QString target = make_folder(to, QFileInfo(year).fileName());
        if (const QString backup = own_folder(year, "BACKUP"); dbf::has_entry(backup)) {
            copy(backup, make_folder(target, "BACKUP"));
        }
        copy(year, target);
    }
    return originals;
}

Verdict mark_deleted(Tables& root, const QString& code, size_t copied_records, NewFolder& copy,
                     const QString& name) {
    return copy.register_with(root, [&](Write& write) -> Verdict {
        const Records records = live_records(root, code);
        if (records.empty()) return no_company_data(deletion_title);
        if (records.size() != copied_records) {
            return Refusal{"Otro usuario acaba de adicionar una gestión a la empresa. No se borró nada.",
                           deletion_title, Icon::stop};
        }
        for (const auto& record : records) write.set<&EMPRESAS::emp_dele>(record.record, true);
        copy.name_as(name);
        return {};
    });
}

/// Goes on past a failure, and gives the text of the first.
QString erase(const Originals& originals, const QString& company, std::vector<dbf::FolderLock> locks,
              std::vector<dbf::FolderHold> holds) {
    QString first_failure;
    const auto attempt = [&](void (*step)(const QString&), const QString& path) {
        try {
            step(path);
        } catch (const Failure& failure) {
            if (first_failure.isEmpty()) first_failure = failure.text();
        }
    };
    for (const QString& file : originals.files) attempt(dbf::remove_file, file);
    locks.clear();
    holds.clear(); // their journals are about to go
    for (const QString& folder : originals.folders) {
        attempt(remove_working_files, folder);
        attempt(dbf::remove_folder, folder);
    }
    if (dbf::has_entry(company)) attempt(dbf::remove_folder, company);
    return first_failure;
}

} // namespace

Verdict check_deletion(const CompanyData& shown) {
    if (shown.name.isEmpty()) return passing_refusal(name_missing);
    if (shown.city.isEmpty()) return passing_refusal(city_missing);
    return {};
}

Outcome<Deletion> delete_company(Tables& root, const QString& code, const dbf::Progress& progress) {
    const auto title = title_record(root, code);
    if (!title) return no_company_data(deletion_title);
    if (fiscal_years(root, code).empty()) {
        return Refusal{"No existen gestiones para borrar ", "Gestiones inexistentes", Icon::information};
    }
    const Records records = live_records(root, code);
    const QString company = company_folder(root, *title);
    const QStringList years = year_folders(company, records);
    // Everything is copied from these, and erased in them, whatever takes their names meanwhile; a folder is
    // removed only while its name still has it.
    std::vector<dbf::HeldFolder> held;
    if (dbf::has_entry(company)) held.emplace_back(company);
    for (const QString& year : years) held.emplace_back(year);
    const QString copy_name = "Deled_" + title->sdir1.trimmed();
    require_absent(path_in(root.folder(), copy_name));
    auto holds = hold_for_removal(years);
    if (auto refusal = holds.refusal()) return *refusal;
    require_idle(years);

    // Held until the files are gone, so that nothing is saved that the copy lacks.
    std::vector<dbf::FolderLock> locks;
    for (const QString& year : years) locks.emplace_back(year, root.on_busy());
    NewFolder copy(root.folder());
    const Originals originals = copy_years(years, copy.path(), progress);
    require_idle(years);
    if (auto refusal = mark_deleted(root, code, records.size(), copy, copy_name)) return *refusal;
    return Deletion{erase(originals, company, std::move(locks), std::move(*holds))};
}
