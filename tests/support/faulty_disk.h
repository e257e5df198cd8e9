#pragma once

#include "platform/dbf/file.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Stands between the tables and the real disk while it lives. It makes chosen calls fail, and remembers
/// what has been flushed in one folder, so that it can show what a power cut would leave there.
class FaultyDisk : public dbf::os::FileSystem {
public:
    /// Asked before each call, with its name ("open", "open_to_write", "read", "write", "reserve",
    /// "truncate", "flush", "lock", "rename", "remove", "flush_folder") and the file's. A write that fails
    /// is half made.
    using Plan = std::function<std::optional<dbf::os::Fault>(std::string_view call, const std::string& file)>;

    explicit FaultyDisk(const std::filesystem::path& folder);
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk() override;

    Plan plan;

    /// Puts the folder back to what was flushed, plus each unflushed step for which `survives` says so.
    /// No file of the folder may be open.
    void cut_power(const std::function<bool()>& survives);

    std::unique_ptr<dbf::os::File> open(const std::filesystem::path& path, dbf::os::Mode mode) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void flush_folder(const std::filesystem::path& folder) override;
    dbf::os::Entry entry(const std::filesystem::path& path) override;

private:
    /// Something as it stands on the platter, and the steps that are still on their way there.
    template <class T>
    struct Cached {
        T flushed;
        std::vector<std::function<void(T&)>> steps;

        void flush(const std::function<bool()>& survives = [] { return true; }) {
            for (const auto& step : steps) {
                if (survives()) step(flushed);
            }
            steps.clear();
        }
    };
    using Contents = std::shared_ptr<Cached<std::string>>;
    using Entries = std::map<std::filesystem::path, Contents>;
    class WatchedFile;

    void consult(std::string_view call, const std::filesystem::path& path) const;
    void change_entries(const std::function<void(Entries&)>& step);

    std::filesystem::path folder_;
    Entries entries_;
    Cached<Entries> listing_;
};
