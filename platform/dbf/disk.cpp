/*
 * Gives access to files and folders by path on top of os::file_system(), and turns an os::Error
 * into a Failure that tells the user which path went wrong. DiskFile wraps one open file.
 * Whole-file writes and copies go to a TemporaryFile beside the target, are flushed, and take the
 * target's name by a rename, so a failure before that leaves the old file as it was. HeldFolder
 * and InFolder undo in their destructors what their constructors did.
 */
#include "platform/dbf/disk.h"

#include "platform/dbf/file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

namespace dbf {
namespace {

constexpr std::size_t copy_block = 1 << 20;
constexpr std::uint32_t any_may_run = 0111;
constexpr std::uint32_t any_may_read = 0444;

Failure failure_about(const char* text, const QString& path) {
    return Failure(QString(text).arg(QDir::toNativeSeparators(path)));
}

Failure failure_of(os::Fault fault, const QString& path) {
    switch (fault) {
    case os::Fault::missing: return failure_about("No se encuentra el archivo %1.", path);
    case os::Fault::denied: return read_only_file(path);
    case os::Fault::in_use: return file_in_use(path);
    case os::Fault::full: return failure_about("No hay espacio en el disco para grabar %1.", path);
    case os::Fault::not_plain: return not_plain_file(path);
    case os::Fault::other: break;
    }
    return failure_about("Error de lectura o escritura en %1.", path);
}

// Only os::Error is translated; a Failure thrown inside `call` passes through as it is, which
// list_folder relies on.
template <class Call>
auto naming(const QString& path, Call call) {
    try {
        return call();
    } catch (const os::Error& error) {
        throw failure_of(error.fault, path);
    }
}

std::filesystem::path native(const QString& path) {
    return path.toStdU16String();
}

// Null means denied and nothing else, so the callers can fall back; other faults throw.
std::unique_ptr<os::File> open_unless_denied(const QString& path, os::Mode mode) {
    try {
        return os::file_system().open(native(path), mode);
    } catch (const os::Error& error) {
        if (error.fault != os::Fault::denied) throw failure_of(error.fault, path);
        return nullptr;
    }
}

// A failure names the target, since `from` can be a temporary name that means nothing to the user.
void rename_file(const QString& from, const QString& to) {
    naming(to, [&] { os::file_system().rename(native(from), native(to)); });
}

} // namespace

Failure damaged_file(const QString& path) {
    return failure_about("El archivo %1 está dañado.", path);
}

Failure file_in_use(const QString& path) {
    return failure_about("El archivo %1 está siendo usado por otro usuario.", path);
}

Failure not_plain_file(const QString& path) {
    return failure_about("No se usa %1: es un enlace o no es un archivo común, y podría llevar a archivos de "
                         "fuera de la carpeta. Quítelo de la carpeta y vuelva a intentar.",
                         path);
}

Failure read_only_file(const QString& path) {
    return failure_about("Acceso denegado a %1: es de sólo lectura o faltan permisos.", path);
}

DiskFile::DiskFile(QString path, std::unique_ptr<os::File> file, bool writable)
    : path_(std::move(path)), file_(std::move(file)), writable_(writable) {}

DiskFile::DiskFile(const QString& path, os::Mode mode)
    : DiskFile(path, naming(path, [&] { return os::file_system().open(native(path), mode); }),
               mode != os::Mode::read) {}

DiskFile::DiskFile(DiskFile&&) noexcept = default;
DiskFile& DiskFile::operator=(DiskFile&&) noexcept = default;
DiskFile::~DiskFile() = default;

DiskFile DiskFile::writable_if_allowed(const QString& path) {
    if (auto file = open_unless_denied(path, os::Mode::update)) return {path, std::move(file), true};
    // A second denial, now for reading, throws from this constructor.
    return {path, os::Mode::read};
}

std::optional<DiskFile> DiskFile::created_if_allowed(const QString& path) {
    if (auto file = open_unless_denied(path, os::Mode::create)) return DiskFile(path, std::move(file), true);
    return std::nullopt;
}

DiskFile DiskFile::fresh(const QString& path) {
    // The old file has to go first, so that create_new finds the name free.
    remove_file(path);
    return {path, os::Mode::create_new};
}

std::uint64_t DiskFile::size() const {
    return naming(path_, [&] { return file_->size(); });
}

void DiskFile::read(std::uint64_t offset, char* into, std::size_t count) const {
    // The caller counts on having all the bytes, so a file that ends sooner is reported as
    // damaged. read_up_to is for reads that may run past the end.
    if (naming(path_, [&] { return file_->read(offset, into, count); }) != count) throw damaged_file(path_);
}

std::string DiskFile::read_up_to(std::uint64_t offset, std::size_t most) const {
    std::string bytes(most, '\0');
    bytes.resize(naming(path_, [&] { return file_->read(offset, bytes.data(), most); }));
    return bytes;
}

void DiskFile::write(std::uint64_t offset, std::string_view bytes) {
    naming(path_, [&] { file_->write(offset, bytes); });
}

void DiskFile::write_copy_of(const DiskFile& source, const Progress& progress) {
    // The size is taken once: bytes added to the source later are not copied, and a source that
    // shrinks makes read throw. Nothing past `total` is cut from this file, so it should start out
    // empty.
    const std::uint64_t total = source.size();
    std::string block;
    for (std::uint64_t done = 0; done < total; done += block.size()) {
        block.resize(std::min<std::uint64_t>(total - done, copy_block));
        source.read(done, block.data(), block.size());
        write(done, block);
        // Only full blocks start a flush: 2.5 MiB makes three blocks and three calls of
        // `progress`, but two flushes. The short last block waits for the caller's flush().
        if (block.size() == copy_block) start_flush();
        if (progress) progress();
    }
}

void DiskFile::reserve(std::uint64_t size) {
    naming(path_, [&] { file_->reserve(size); });
}

void DiskFile::truncate(std::uint64_t size) {
    naming(path_, [&] { file_->truncate(size); });
}

std::uint32_t DiskFile::permissions() const {
    return naming(path_, [&] { return file_->permissions(); });
}

void DiskFile::set_permissions(std::uint32_t bits) {
    naming(path_, [&] { file_->set_permissions(bits); });
}

std::int64_t DiskFile::modified() const {
    return naming(path_, [&] { return file_->modified(); });
}

void DiskFile::start_flush() noexcept {
    file_->start_flush();
}

void DiskFile::flush() {
    naming(path_, [&] { file_->flush(); });
}

bool DiskFile::try_lock(std::uint64_t byte, os::Lock kind) {
    return naming(path_, [&] { return file_->try_lock(byte, kind); });
}

void DiskFile::unlock(std::uint64_t byte) noexcept {
    file_->unlock(byte);
}

TemporaryFile::~TemporaryFile() {
    // Until keep() is called the file belongs to this object, so an exception on the way takes the
    // draft with it. A destructor must not throw, hence the catch below.
    if (kept_) return;
    try {
        remove_file(path());
    } catch (const Failure&) { // A leftover costs only its space: nothing ever reads it.
    }
}

void TemporaryFile::install_as(const QString& target) {
    // The order matters: the bytes are flushed before the target's name leads to them, and keep()
    // comes last so that a failed rename still lets the destructor remove the draft.
    flush();
    replace_file(path(), target);
    keep();
}

QString temporary_beside(const QString& path) {
    // The draft lies in the target's own folder, so that the rename does not have to cross to
    // another volume. The random number keeps two drafts of one file apart.
    const QFileInfo file(path);
    return file.dir().filePath('~' + file.fileName() + '.' +
                               QString::number(QRandomGenerator::system()->generate(), 16));
}

void copy_file(const QString& from, const QString& to, const Progress& progress) {
    copy_file(DiskFile(from, os::Mode::read), to, progress);
}

void copy_file(const DiskFile& source, const QString& to, const Progress& progress) {
    TemporaryFile copy(temporary_beside(to));
    copy.write_copy_of(source, progress);
    if (source.permissions() & any_may_run) {
        // The copy becomes runnable for whoever may read it: the read bits shifted right by 2 are
        // the run bits, so 0644 becomes 0755 and 0600 becomes 0700. The source's other bits are
        // not taken over.
        const std::uint32_t fresh = copy.permissions();
        copy.set_permissions(fresh | (fresh & any_may_read) >> 2);
    }
    copy.flush();
    // Unlike install_as, this does not flush the folder; a caller that needs the new name to last
    // through a power cut has to call flush_folder itself.
    rename_file(copy.path(), to);
    copy.keep();
}

void write_whole_file(const QString& path, std::string_view bytes) {
    TemporaryFile draft(temporary_beside(path));
    draft.write(0, bytes);
    draft.install_as(path);
}

std::string read_whole_file(const QString& path) {
    const DiskFile file(path, os::Mode::read);
    // If the file grows after size(), the new bytes are left out; if it shrinks, the string is
    // shorter.
    return file.read_up_to(0, file.size());
}

Failure not_plain_folder(const QString& path) {
    return failure_about("No se usa la carpeta %1: es un enlace o no es una carpeta común, y podría llevar "
                         "fuera del lugar de los datos. Quítela y vuelva a intentar.",
                         path);
}

bool is_link(const QString& path) {
    // Whatever is neither missing, a plain file nor a folder counts as a link.
    return naming(path, [&] { return os::file_system().entry(native(path)); }) == os::Entry::other;
}

void require_plain_folder(const QString& path) {
    switch (naming(path, [&] { return os::file_system().entry(native(path)); })) {
    case os::Entry::folder: return;
    case os::Entry::missing: throw failure_about("No se encuentra la carpeta %1.", path);
    default: throw not_plain_folder(path);
    }
}

HeldFolder::HeldFolder(const QString& path, bool trusted) : path_(path) {
    try {
        hold_ =
            os::file_system().hold(native(path), trusted ? os::Reach::trusted : os::Reach::never_followed);
    } catch (const os::Error& error) {
        // These two faults are taken out first because failure_of would word them for a file.
        if (error.fault == os::Fault::not_plain) throw not_plain_folder(path);
        if (error.fault == os::Fault::missing) throw failure_about("No se encuentra la carpeta %1.", path);
        throw failure_of(error.fault, path);
    }
}

// A plain move would leave other.hold_ set, and the folder would be released twice.
HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : path_(std::move(other.path_)), hold_(std::exchange(other.hold_, std::nullopt)) {}

// The swap hands the old hold to `other`, whose destructor releases it.
HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(hold_, other.hold_);
    return *this;
}

HeldFolder::~HeldFolder() {
    if (hold_) os::file_system().release(*hold_);
}

// Goes down one folder at a time and holds each before looking at the next. It stops at the first
// that is missing: for "a/b/c" without b, the result is the base and a, so it can be shorter than
// `parts`. Only the base is held with Reach::trusted.
std::vector<HeldFolder> hold_down(const QString& base, const QString& parts) {
    std::vector<HeldFolder> held;
    held.emplace_back(base, true);
    QString path = base;
    for (const QString& part : QString(parts).split('/', Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(part);
        if (naming(path, [&] { return os::file_system().entry(native(path)); }) == os::Entry::missing) break;
        held.emplace_back(path);
    }
    return held;
}

Listing list_folder(const QString& folder, const QStringList& masks) {
    std::vector<os::Listed> entries = naming(folder, [&] {
        try {
            return os::file_system().list(native(folder));
        } catch (const os::Error& error) {
            // Thrown as a Failure, this passes through naming untouched and speaks of a folder;
            // the bare throw below leaves the other faults to naming.
            if (error.fault == os::Fault::not_plain) throw Failure(not_plain_folder(folder));
            throw;
        }
    });
    std::ranges::sort(entries, {}, &os::Listed::name);
    QList<QRegularExpression> patterns;
    for (const QString& mask : masks) {
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    Listing listing;
    const QDir at(folder);
    for (const os::Listed& entry : entries) {
        const QString name = QString::fromStdU16String(entry.name.u16string());
        const bool matches = patterns.isEmpty() || std::ranges::any_of(patterns, [&](const auto& mask) {
                                 return mask.match(name).hasMatch();
                             });
        if (!matches) continue;
        const QString path = at.filePath(name);
        switch (entry.kind) {
        case os::Entry::file: listing.files << path; break;
        case os::Entry::folder:
            // A folder is listed as one only without masks and without a point after the first
            // character: "2023" and ".datos" are, while "copia.dbf" goes to `others`.
            if (!masks.isEmpty() || name.lastIndexOf('.') > 0)
                listing.others << path;
            else
                listing.folders << path;
            break;
        case os::Entry::missing: break;
        case os::Entry::other: listing.others << path; break;
        }
    }
    return listing;
}

// The current folder belongs to the whole process, so other threads see the change, and nested
// objects must end in reverse order. The old one is noted before enter changes it.
InFolder::InFolder(const QString& folder) : earlier_(QDir::currentPath()) {
    naming(folder, [&] { os::file_system().enter(native(folder)); });
}

InFolder::~InFolder() {
    QDir::setCurrent(earlier_);
}

bool has_entry(const QString& path) {
    return naming(path, [&] { return os::file_system().entry(native(path)); }) != os::Entry::missing;
}

std::uint64_t file_size(const QString& path) {
    // 0 stands for a missing file as well as for an empty one.
    return has_entry(path) ? DiskFile(path, os::Mode::read).size() : 0;
}

void make_folder(const QString& path) {
    try {
        os::file_system().make_folder(native(path));
    } catch (const os::Error& error) {
        if (error.fault == os::Fault::not_plain) throw not_plain_folder(path);
        throw failure_about("No se pudo crear la carpeta %1.", path);
    }
}

void remove_folder(const QString& path) {
    try {
        os::file_system().remove_folder(native(path));
    } catch (const os::Error& error) {
        if (error.fault == os::Fault::not_plain) throw not_plain_folder(path);
        throw failure_about("No se pudo quitar la carpeta %1.", path);
    }
}

// There are three outcomes: false when nothing has that name, true for a plain file, and a Failure
// for a folder or a link.
bool plain_file_exists(const QString& path) {
    switch (naming(path, [&] { return os::file_system().entry(native(path)); })) {
    case os::Entry::missing: return false;
    case os::Entry::file: return true;
    default: throw not_plain_file(path);
    }
}

void replace_file(const QString& from, const QString& to) {
    // Flushing the folder is what makes the new name last through a power cut. If that step
    // throws, the target has already been replaced.
    rename_file(from, to);
    flush_folder(QFileInfo(to).path());
}

void remove_file(const QString& path) {
    naming(path, [&] { os::file_system().remove(native(path)); });
}

void flush_folder(const QString& folder) {
    naming(folder, [&] { os::file_system().flush_folder(native(folder)); });
}

} // namespace dbf
