#include "platform/dbf/journal.h"

#include "base/file_names.h"
#include "platform/dbf/file.h"
#include "platform/dbf/structure.h"

#include <QDir>
#include <QScopeGuard>
#include <span>

namespace dbf {
namespace {

/// A journal keeps its length, which makes flushing the next one cheaper, unless it is larger than this.
constexpr std::uint64_t kept_length = 1 << 20;

bool is_staged(const Change& change) {
    return !change.staged.isEmpty();
}

/// The leading patches that lie close together, in ascending order, within one block.
std::span<const Patch> dense_run(std::span<const Patch> patches) {
    constexpr std::uint64_t widest_gap = 32 << 10;
    constexpr std::uint64_t block_bytes = 1 << 20;
    const auto parts = [first = patches.front().offset](const Patch& patch, const Patch& next) {
        return next.offset < patch.end() || next.offset > patch.end() + widest_gap ||
               next.end() > first + block_bytes;
    };
    const auto last = std::ranges::adjacent_find(patches, parts);
    return last == patches.end() ? patches : std::span(patches.begin(), last + 1);
}

/// A disk takes one long write much faster than dozens of scattered ones, so many patches close together
/// are written as one, with the bytes between them as they stand.
void write_patches(DiskFile& target, std::span<const Patch> patches) {
    constexpr std::size_t fewest_to_join = 16;
    std::string block;
    while (!patches.empty()) {
        const auto run = dense_run(patches);
        patches = patches.subspan(run.size());
        if (run.size() < fewest_to_join) {
            for (const Patch& patch : run) target.write(patch.offset, patch.bytes);
            continue;
        }
        const std::uint64_t start = run.front().offset;
        block.resize(run.back().end() - start);
        target.read(start, block.data(), run.back().offset - start); // The last may lengthen the file.
        for (const Patch& patch : run) patch.bytes.copy(&block[patch.offset - start], patch.bytes.size());
        target.write(start, block);
        target.start_flush();
    }
}

} // namespace

UnfinishedWrite::UnfinishedWrite(const std::exception& cause)
    : Failure(
          QString::fromUtf8(cause.what()) +
          "\nLos datos quedaron a salvo y terminarán de grabarse al corregir el problema: no los grabe otra vez.") {
}

Journal::Journal(const QString& folder, Use use)
    : folder_(folder), use_(use), path_(path_in(folder, journal_name)) {}

bool Journal::open_existing() {
    if (!file_ && reading_only() && has_entry(path_)) file_.emplace(path_, os::Mode::read);
    if (!file_ && has_entry(path_)) {
        file_ = DiskFile::created_if_allowed(path_);
        if (!file_) file_.emplace(path_, os::Mode::read);
    }
    return file_.has_value();
}

bool Journal::try_lock() {
    if (reading_only()) {
        locked_ = !open_existing() || file_->try_lock(table_lock_byte, os::Lock::shared);
        return locked_;
    }
    if (!open_existing() || !file_->writable()) {
        if (auto writable = DiskFile::created_if_allowed(path_)) file_ = std::move(writable);
    }
    locked_ = !file_ ||
              file_->try_lock(table_lock_byte, file_->writable() ? os::Lock::exclusive : os::Lock::shared);
    return locked_;
}

void Journal::unlock() noexcept {
    if (std::exchange(locked_, false) && file_) file_->unlock(table_lock_byte);
}

bool Journal::is_marked() const {
    return file_->read_up_to(0, journal_mark.size()) == journal_mark;
}

QString Journal::path_of(const QString& name) const {
    return path_in(folder_, name);
}

void Journal::settle(const QString& table_file) {
    if (locked_ || !open_existing() || !is_marked()) return;
    if (reading_only()) {
        throw Failure(
            QString("No se leen las tablas de la carpeta %1: tiene una grabación sin terminar (%2).\n"
                    "Ábrala antes con el sistema, que la termina, y vuelva a intentar.")
                .arg(QDir::toNativeSeparators(folder_), journal_name));
    }
    if (try_lock()) {
        const auto release = qScopeGuard([&] { unlock(); });
        return recover();
    }
    // Patches leave a table readable at every moment; a copy over it does not.
    for (const Change& change : read_journal(*file_)) {
        if (is_staged(change) && change.file.compare(table_file, Qt::CaseInsensitive) == 0)
            throw file_in_use(path_of(table_file));
    }
}

void Journal::recover() {
    if (!file_) return;
    const bool marked = is_marked();
    const auto changes = marked ? read_journal(*file_) : std::vector<Change>{};
    if (!file_->writable()) {
        if (!changes.empty()) throw read_only_file(path_);
        return;
    }
    if (!changes.empty()) {
        for (const Change& change : changes) check_applicable(change);
        file_->flush(); // Its writer may have died before flushing it.
        apply(changes, open_targets(changes), {});
        clear();
    } else if (marked) {
        discard_torn();
    }
    if (!std::exchange(swept_, true) || marked) remove_staged_files();
}

void Journal::check_applicable(const Change& change) const {
    const QString target = path_of(change.file);
    const QString start = is_staged(change) ? path_of(change.staged) : target;
    if (is_link(target) || is_link(start)) throw damaged_file(path_);
    auto reach = file_size(start);
    if (is_staged(change) && reach != change.size) throw damaged_file(start);
    for (const Patch& patch : change.patches) {
        if (patch.offset > reach) throw damaged_file(target);
        reach = std::max<std::uint64_t>(reach, patch.end());
    }
}

std::vector<DiskFile> Journal::open_targets(const std::vector<Change>& changes) const {
    std::vector<DiskFile> targets;
    for (const Change& change : changes) {
        const QString path = path_of(change.file);
        const bool is_new = is_index_name(change.file) && file_size(path) == 0;
        targets.emplace_back(path, is_new ? os::Mode::create : os::Mode::update);
        if (is_new) flush_folder(folder_);
    }
    return targets;
}

void Journal::commit(const std::vector<Change>& changes, const Progress& progress) {
    if (!file_ || !file_->writable()) throw read_only_file(folder_);
    std::vector<DiskFile> targets = open_targets(changes);
    for (std::size_t at = 0; at < changes.size(); ++at) targets[at].reserve(changes[at].size);
    record(changes);

    try {
        apply(changes, std::move(targets), progress);
        clear();
    } catch (const std::exception& cause) {
        try {
            recover();
        } catch (const std::exception&) {
            throw UnfinishedWrite(cause);
        }
    }
    if (std::ranges::any_of(changes, is_staged)) remove_staged_files();
}

void Journal::record(const std::vector<Change>& changes) {
    if (file_->size() == 0 || std::ranges::any_of(changes, is_staged)) flush_folder(folder_);
    try {
        file_->write(0, encode_journal(changes));
        file_->flush();
    } catch (const Failure& cause) {
        // The journal may be whole all the same, and must not come to life after the user was told no.
        try {
            if (is_marked()) clear();
            file_->flush();
        } catch (const Failure&) {
            if (!read_journal(*file_).empty()) throw UnfinishedWrite(cause);
        }
        throw;
    }
}

void Journal::apply(const std::vector<Change>& changes, std::vector<DiskFile> targets,
                    const Progress& progress) {
    for (std::size_t at = 0; at < changes.size(); ++at) {
        const Change& change = changes[at];
        DiskFile& target = targets[at];
        if (is_staged(change))
            target.write_copy_of(DiskFile(path_of(change.staged), os::Mode::read), progress);
        write_patches(target, change.patches);
        if (target.size() > change.size) target.truncate(change.size);
    }
    // Flushing last keeps short the moment in which a reader can see some tables changed and others not.
    for (DiskFile& target : targets) target.start_flush();
    for (DiskFile& target : targets) target.flush();
}

void Journal::clear() {
    file_->write(0, std::string(journal_mark.size(), '\0'));
    if (file_->size() > kept_length) file_->truncate(kept_length);
}

void Journal::discard_torn() {
    try {
        clear();
    } catch (const Failure&) { // It does no harm where it is, and a full disk must not keep readers out.
    }
}

void Journal::remove_staged_files() {
    try {
        for (const QString& path : list_folder(folder_, {"~*"}).files) {
            const QString name = QFileInfo(path).fileName();
            if (!is_staged_name(name)) continue;
            file_->flush(); // invariant 4
            remove_file(path_of(name));
        }
    } catch (const Failure&) { // They cost only their space, and the next to write will try again.
    }
}

void Journal::flush() {
    if (open_existing() && file_->writable()) file_->flush();
}

} // namespace dbf
