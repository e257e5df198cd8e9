/*
 * Makes the backup archive of a fiscal year's tables and estimates how many floppies it would
 * take. A run goes from prepare(), which settles and checks the target folder, to make(), which
 * archives while a lock on the year's folder keeps saves waiting. The tables that go into the
 * archive depend on the occasion, not on the target. The estimate leaves a trial archive in the
 * year's folder, which is removed before the next estimate or backup and when leftovers are
 * cleared.
 */
#include "inventory/utilities/rules/backup.h"

#include "base/file_names.h"
#include "common/data/dictionary.h"
#include "inventory/utilities/rules/file_stamp.h"
#include "platform/dbf/disk.h"
#include "platform/dbf/folder_lock.h"

#include <QDir>

namespace {

const QString trial_name = QStringLiteral("BACKUPX");
constexpr Whole floppy_kilobytes = 1400;

QString no_such_folder(const QString& folder) {
    return QString("NO EXISTE LA RUTA ( %1 )").arg(folder);
}

/// Held while the archive is put in it, so that it lands in the year's own folder: one swapped in meanwhile,
/// or a link, is never reached.
dbf::HeldFolder held_created(const QString& folder) {
    // Cleaning takes off the final separator that default_folder() adds, so the path names the
    // folder entry itself.
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (!dbf::has_entry(path)) {
        try {
            dbf::make_folder(path);
        } catch (const Failure&) {
            throw Failure(QString("No se pudo crear la carpeta %1 para la copia de respaldo.").arg(folder));
        }
    }
    return dbf::HeldFolder(path);
}

Outcome<QString> created(const QString& folder) {
    // The hold ends with this statement: the call only makes sure that the folder exists and can
    // be held. make() takes a hold of its own for the archiving.
    held_created(folder);
    return folder;
}

Outcome<QString> checked_choice(const QString& folder) {
    if (folder.isEmpty()) {
        return Refusal{"SELECCIONE LA RUTA PARA EL RESPALDO DE LOS DATOS ", "DIRECTORIO(Carpeta) inexistente",
                       Icon::none, "cmd_examinar"};
    }
    if (!QFileInfo(folder).isDir())
        return Refusal{no_such_folder(folder), "NO EXISTE DIRECTORIO", Icon::none, "cmd_examinar"};
    return folder;
}

Outcome<QString> checked_floppy(const Drive& drive) {
    // Asked before the folder is looked at, so that an empty drive brings the request for a disk
    // and not the message about a missing path.
    if (!drive.has_disk_in_floppy()) {
        return Refusal{"Inserte Disquete (Vacio) en la Unidad de Disco (A:)", floppy_name, Icon::information,
                       "CMDCopy_ahora"};
    }
    if (!QFileInfo(drive.floppy).isDir())
        return Refusal{no_such_folder("A:\\"), floppy_name, Icon::information};
    return drive.floppy;
}

/// So that the archived settings say whose they are.
void stamp_company_name(Tables tables) {
    tables.write<CN_CODIG>([&](Write& write) {
        const auto company = tables.table<EMPRESAS>().first();
        const auto settings = write.table<CN_CODIG>().first();
        // Either table may be empty, and then nothing is stamped.
        if (company && settings) write.set<&CN_CODIG::empresa>(settings->record, company->empresa);
    });
}

} // namespace

Outcome<FloppyEstimate> floppies_for(qint64 bytes) {
    // Rounds to the nearest kilobyte: 1535 bytes count as 1 and 1536 as 2.
    const Whole kilobytes = (bytes + 512) / 1024;
    // The limit is 5 * 1400 = 7000 kilobytes, and 7000 itself is refused. 6999 passes and gives
    // 6999 / 1400 + 1 = 5 floppies, while an exact 1400 already counts as 2.
    if (kilobytes >= most_floppies * floppy_kilobytes) {
        return Refusal{"No se pudo comprimir los archivos para el BACKUP ó sobrepasa 5 disquetes ",
                       "Compresión de Archivos", Icon::information};
    }
    return FloppyEstimate{kilobytes, static_cast<int>(kilobytes / floppy_kilobytes + 1)};
}

void Backup::clear_leftovers() const {
    remove_trial_archives();
    for (const QString table : {"CN_PDOS", "CN_TDOS"}) {
        // A year's folder may lack either table, and that is no reason to fail.
        if (!dbf::table_exists(globals_.folder, table)) continue;
        Tables tables(globals_.folder, on_busy_);
        tables.open(table, Access::exclusive);
        tables.write<>({table}, [&](Write& write) { write.empty(table); });
    }
}

QString Backup::name() const {
    return "IN_" + file_stamp(globals_.cod_empx_, globals_.fecha_inie, globals_.clock());
}

QString Backup::default_folder() const {
    return QDir::toNativeSeparators(path_in(QDir(globals_.folder).absolutePath(), "BACKUP") + '/');
}

Outcome<QString> Backup::prepare(BackupTarget target, const QString& chosen_folder) const {
    if (occasion_ == Occasion::leaving) { // no mask takes EMPRESAS itself
        const Tables tables(globals_.folder, on_busy_);
        // The copy's name fits the mask CN_*.DBF, which is how the company data gets into the
        // archive.
        tables.table<EMPRESAS>().copy_to("CN_EMPRESAS");
    }
    if (target == BackupTarget::default_folder) return created(default_folder());
    return target == BackupTarget::floppy ? checked_floppy(globals_.drive) : checked_choice(chosen_folder);
}

QStringList Backup::make(BackupTarget target, const QString& folder, const QString& name,
                         const dbf::Progress& progress) const {
    // The name is joined to the folder further down, so one that carried a path could put the
    // archive somewhere else.
    if (!is_plain_name(name)) throw Failure(QString("\"%1\" no es un nombre de archivo válido.").arg(name));
    // The stamp is itself a save, so it comes before no_saves is taken, and the archive then
    // contains it.
    stamp_company_name(Tables(globals_.folder, on_busy_));
    remove_trial_archives();
    // Declared outside the conditions so that the holds last until the archiver has returned.
    std::optional<dbf::HeldFolder> own_folder;
    if (target == BackupTarget::default_folder) own_folder.emplace(held_created(folder));
    // A folder chosen in the drive, where every user of the company may put a link, is reached from there.
    std::vector<dbf::HeldFolder> chosen;
    if (target == BackupTarget::chosen_folder) chosen = globals_.drive.hold_typed_folder(folder);
    const dbf::FolderLock no_saves(globals_.folder, on_busy_);
    return archiver_.make(
        {globals_.folder, QDir(folder).filePath(name), masks(), target != BackupTarget::default_folder},
        progress);
}

Outcome<FloppyEstimate> Backup::estimate_floppies(const dbf::Progress& progress) const {
    const QString trial = trial_name + extension();
    remove_trial_archives();
    try {
        (void)archiver_.make({globals_.folder, trial, {"CN_*.DBF"}}, progress);
    } catch (const Failure&) {
        // A failed trial becomes an answer to the user instead of an exception. Older trials were
        // removed first, so none of them can be measured in its place.
        return Refusal{"No Existe el Archivo Comprimido " + trial, "Archivo Inexistente", Icon::information,
                       "OPG_BACKUP.Option1"};
    }
    return floppies_for(static_cast<qint64>(dbf::file_size(path_in(globals_.folder, trial))));
}

QStringList Backup::masks() const {
    // A backup on demand covers the CN_ and IN_ tables with their indexes. The one made on leaving
    // adds the CN_ memo files and the PL_ and AF_ tables.
    if (occasion_ == Occasion::on_demand) return {"CN_*.DBF", "CN_*.CDX", "IN_*.DBF", "IN_*.CDX"};
    return {"CN_*.DBF", "CN_*.CDX", "CN_*.FPT", "PL_*.DBF", "PL_*.CDX",
            "AF_*.DBF", "AF_*.CDX", "IN_*.DBF", "IN_*.CDX"};
}

void Backup::remove_trial_archives() const {
    // Both extensions are tried, whichever the archiver uses now, so a trial in the other format
    // goes too.
    for (const char* extension : {".RAR", ".ZIP"})
        dbf::remove_file(path_in(globals_.folder, trial_name + extension));
}
