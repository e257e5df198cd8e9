#pragma once

// The folder work of the upkeep forms. Every failure names its path.

#include "common/data/tables.h"

#include <QStringList>

/// Throws when anything at all has that path.
void require_absent(const QString& path);
/// Throws unless the path is a folder, and not a link to one.
void require_folder(const QString& path);
QString make_folder(const QString& parent, const QString& name);

/// What a copy does with a link, a pipe or anything else that is not a plain file among the files.
enum class NotPlain {
    refused,    ///< refuses the copy with a message that names it, before anything is copied
    left_there, ///< copies the rest
};

/// Copies the plain files of a folder, durably, without its subfolders and the tables' working files. Gives
/// the paths of the originals.
QStringList copy_files(const QString& from, const QString& to, const dbf::Progress& progress,
                       NotPlain not_plain = NotPlain::refused);
/// Nobody may be using the folder's tables.
void remove_working_files(const QString& folder);

/// A folder that is filled under a temporary name and takes its true one when it is complete, so that no
/// user ever meets it half filled. It is removed with this object, unless it has been registered.
class NewFolder {
public:
    explicit NewFolder(const QString& parent);
    NewFolder(const NewFolder&) = delete;
    NewFolder& operator=(const NewFolder&) = delete;
    ~NewFolder();

    const QString& path() const { return path_; }
    /// Throws when the name is taken; what has it is never touched.
    void name_as(const QString& name);
    /// Writes the register. `body` names the folder as its last step, and the folder stays if the records do.
    Verdict register_with(Tables& root, const std::function<Verdict(Write&)>& body);

private:
    QString parent_;
    QString path_;
    bool kept_ = false;
};
