/*
 * Passes file calls on to the real disk, after a plan has had the chance to fail them, and keeps
 * in memory what one folder would hold after a power cut. Contents and names are tracked apart:
 * flushing a file settles its bytes, while flush_folder settles which names exist. Steps not yet
 * flushed wait in order, and cut_power rebuilds the folder from those that survive. Opened files
 * refer back to the disk object, so they must be gone before it.
 */
#include "tests/support/faulty_disk.h"

#include <fstream>

using namespace dbf::os;
namespace fs = std::filesystem;

class FaultyDisk::WatchedFile final : public File {
public:
    WatchedFile(const FaultyDisk& disk, fs::path path, std::unique_ptr<File> real, Contents contents)
        : disk_(disk), path_(std::move(path)), real_(std::move(real)), contents_(std::move(contents)) {}

    std::uint64_t size() override { return ask("read").size(); }
    std::size_t read(std::uint64_t offset, char* into, std::size_t count) override {
        return ask("read").read(offset, into, count);
    }
    void write(std::uint64_t offset, std::string_view bytes) override {
        // The halves are recorded as separate steps, so a power cut may keep either one alone.
        // Five bytes are split into two and three.
        const std::size_t half = bytes.size() / 2;
        try {
            ask("write");
        } catch (const Error&) {
            // Only the first refused write on this object leaves its first half behind; later ones
            // leave nothing.
            if (!std::exchange(failed_before_, true)) put(offset, bytes.substr(0, half));
            throw;
        }
        put(offset, bytes.substr(0, half));
        put(offset + half, bytes.substr(half));
    }
    void reserve(std::uint64_t size) override { ask("reserve").reserve(size); }
    void truncate(std::uint64_t size) override {
        ask("truncate").truncate(size);
        contents_->steps.emplace_back([size](std::string& file) { file.resize(size); });
    }
    void flush() override {
        ask("flush");
        contents_->flush();
    }
    std::uint32_t permissions() override { return real_->permissions(); }
    void set_permissions(std::uint32_t bits) override { real_->set_permissions(bits); }
    std::int64_t modified() override { return real_->modified(); }
    bool try_lock(std::uint64_t byte, Lock kind) override { return ask("lock").try_lock(byte, kind); }
    // Does not ask the plan, since an exception leaving a noexcept function would end the program.
    void unlock(std::uint64_t byte) noexcept override { real_->unlock(byte); }

private:
    File& ask(std::string_view call) {
        disk_.consult(call, path_);
        return *real_;
    }

    void put(std::uint64_t offset, std::string_view bytes) {
        real_->write(offset, bytes);
        // The bytes are copied because the step may run long after the caller's buffer is gone.
        contents_->steps.emplace_back([offset, bytes = std::string(bytes)](std::string& file) {
            // Earlier steps may have been dropped, so the file can be too short here. Writing 4
            // bytes at offset 10 into a file of 3 gives 14, with zeros in the gap.
            file.resize(std::max(file.size(), offset + bytes.size()));
            file.replace(offset, bytes.size(), bytes);
        });
    }

    const FaultyDisk& disk_;
    fs::path path_;
    std::unique_ptr<File> real_;
    Contents contents_;
    bool failed_before_ = false;
};

FaultyDisk::FaultyDisk(const fs::path& folder) : folder_(folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // What is on the disk at the start counts as flushed.
        auto& contents = entries_[entry.path()] = std::make_shared<Cached<std::string>>();
        contents->flushed.resize(entry.file_size());
        std::ifstream(entry.path(), std::ios::binary).read(contents->flushed.data(), entry.file_size());
    }
    listing_.flushed = entries_;
    stand_in = this;
}

FaultyDisk::~FaultyDisk() {
    stand_in = nullptr;
}

void FaultyDisk::consult(std::string_view call, const fs::path& path) const {
    if (const auto fault = plan ? plan(call, path.filename().string()) : std::nullopt) throw Error(*fault);
}

void FaultyDisk::change_entries(const std::function<void(Entries&)>& step) {
    // The live list changes at once; the flushed one gets the same step later, or never.
    step(entries_);
    listing_.steps.push_back(step);
}

void FaultyDisk::cut_power(const std::function<bool()>& survives) {
    for (const auto& [path, contents] : entries_) fs::remove(path);
    // Names are settled before contents, so a file whose name did not survive is not written back,
    // whatever was flushed into it.
    listing_.flush(survives);
    entries_ = listing_.flushed;
    for (const auto& [path, contents] : entries_) {
        contents->flush(survives);
        std::ofstream(path, std::ios::binary) << contents->flushed;
    }
}

std::unique_ptr<File> FaultyDisk::open(const fs::path& path, Mode mode) {
    consult(mode == Mode::read ? "open" : "open_to_write", path);
    auto real = native_file_system().open(path, mode);
    // Opening a file again continues its record, unflushed steps included. A file outside the
    // folder gets a record that is never listed.
    const auto contents = entries_.contains(path) ? entries_[path] : std::make_shared<Cached<std::string>>();
    if (path.parent_path() == folder_ && !entries_.contains(path))
        change_entries([=](Entries& entries) { entries[path] = contents; });
    return std::make_unique<WatchedFile>(*this, path, std::move(real), contents);
}

void FaultyDisk::rename(const fs::path& from, const fs::path& to) {
    consult("rename", to);
    native_file_system().rename(from, to);
    if (!entries_.contains(from)) return;
    // The step holds the contents itself, so the new name can survive even when the step that
    // created the old one is lost.
    change_entries([=, contents = entries_[from]](Entries& entries) {
        entries.erase(from);
        entries[to] = contents;
    });
}

void FaultyDisk::remove(const fs::path& path) {
    consult("remove", path);
    native_file_system().remove(path);
    change_entries([=](Entries& entries) { entries.erase(path); });
}

void FaultyDisk::flush_folder(const fs::path& folder) {
    consult("flush_folder", folder);
    if (folder == folder_) listing_.flush();
}

Entry FaultyDisk::entry(const fs::path& path) {
    return native_file_system().entry(path);
}
