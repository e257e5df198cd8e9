#pragma once

#include "common/data/globals.h"
#include "common/data/tables.h"
#include "platform/desktop/archiver.h"

/// In the order of the screens' options.
enum class BackupTarget { default_folder = 1, chosen_folder, floppy };

inline const QString floppy_name = QStringLiteral("Disco 3 ½ (A:)");
inline constexpr int most_floppies = 5;

struct FloppyEstimate {
    Whole kilobytes = 0;
    int floppies = 0;
};

/// Refuses an archive that needs more than `most_floppies`.
Outcome<FloppyEstimate> floppies_for(qint64 bytes);

/// The backup archives of a fiscal year. It keeps no table open between its steps.
class Backup {
public:
    enum class Occasion { leaving, on_demand };

    Backup(const Globals& globals, Occasion occasion, dbf::OnBusy on_busy)
        : globals_(globals), occasion_(occasion), on_busy_(std::move(on_busy)) {}

    /// What opening a backup screen does: deletes the trial archive and empties CN_PDOS and CN_TDOS.
    void clear_leftovers() const;

    /// For an archive made now, without extension.
    QString name() const;
    QString extension() const { return archiver_.extension(); }
    /// As this system writes it, with its final separator.
    QString default_folder() const;

    /// The first steps of a run. Answers with the target's folder, which then exists.
    Outcome<QString> prepare(BackupTarget target, const QString& chosen_folder) const;
    /// Returns once the archive is complete, and throws otherwise. Other users' saves wait meanwhile. Gives
    /// the files that were left out, not being plain files.
    QStringList make(BackupTarget target, const QString& folder, const QString& name,
                     const dbf::Progress& progress) const;

    /// Goes by a trial archive of the general tables alone, which stays in the year's folder.
    Outcome<FloppyEstimate> estimate_floppies(const dbf::Progress& progress) const;

private:
    QStringList masks() const;
    void remove_trial_archives() const;

    const Globals& globals_;
    Occasion occasion_;
    dbf::OnBusy on_busy_;
    Archiver archiver_;
};
