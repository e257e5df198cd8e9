/*
 * Times a piece of work against yardsticks and offers plain file reading and copying as
 * yardsticks. A trial is a function that does its work once and returns the time; compare calls
 * them in turn over several rounds and keeps the medians. The require functions turn a broken
 * expectation into an exception, which ends the run.
 */
#include "bench/measure.h"

#include "platform/dbf/disk.h"
#include "platform/dbf/file.h"

#include <QFileInfo>

namespace {

double median_of(std::vector<double> times) {
    std::ranges::sort(times);
    // For an even count this is the upper of the two middle times. There must be at least one
    // time, and so at least one round.
    return times[times.size() / 2];
}

/// The allocator sorts out small freed blocks when a large one is next asked for. Without this, a trial would
/// pay for the million that the one before it freed.
void settle_heap() {
    for (int round = 0; round < 200; ++round) QByteArray(1 << 16, Qt::Uninitialized).clear();
}

void read_in_blocks(const QString& path, std::size_t block_bytes,
                    const std::function<void(std::uint64_t offset, std::string_view bytes)>& take) {
    const dbf::DiskFile file(path, dbf::os::Mode::read);
    std::string block;
    for (std::uint64_t done = 0, size = file.size(); done < size; done += block.size()) {
        // The last block is cut to what remains: 600 KiB in blocks of 256 are read as 256, 256 and
        // 88.
        block.resize(std::min<std::uint64_t>(size - done, block_bytes));
        file.read(done, block.data(), block.size());
        take(done, block);
    }
}

} // namespace

Measurement compare(int rounds, const Trial& ours, const std::vector<Trial>& yardsticks) {
    std::vector<Trial> trials = yardsticks;
    // Ours goes last, and the result below relies on that place.
    trials.push_back(ours);
    // One untimed pass of each trial, so that first-time costs such as filling the file cache stay
    // out of the figures.
    for (const Trial& trial : trials) trial();

    std::vector<std::vector<double>> times(trials.size());
    for (int round = 0; round < rounds; ++round) {
        // The trials take turns within a round, so a slow spell of the machine falls on all of
        // them and not on one alone.
        for (std::size_t at = 0; at < trials.size(); ++at) {
            settle_heap();
            times[at].push_back(trials[at]());
        }
    }
    std::vector<double> medians;
    std::ranges::transform(times, std::back_inserter(medians), median_of);
    // Ours is set against the fastest yardstick: medians of 12, 9 and 20 give 20 against 9.
    // Without yardsticks ours would be compared with itself.
    return {medians.back(), *std::min_element(medians.begin(), medians.end() - 1)};
}

void require(bool holds, const QString& complaint) {
    if (!holds) throw std::runtime_error(complaint.toStdString());
}

void require_accepted(const Verdict& verdict) {
    // A verdict that holds something is a refusal; an empty one means accepted.
    if (verdict) require(false, "Refused: " + verdict->text);
}

std::vector<Trial> reading(const QString& path) {
    const auto in_blocks_of = [&](std::size_t bytes) {
        // The inner function copies the path and block size, because the trial runs after this
        // function has returned.
        return timing([=] { read_in_blocks(path, bytes, [](std::uint64_t, std::string_view) {}); });
    };
    return {in_blocks_of(256 << 10), in_blocks_of(1 << 20)};
}

Trial copying(const QString& path) {
    return [path] {
        std::optional<dbf::TemporaryFile> copy;
        const double time = milliseconds_of([&] {
            copy.emplace(dbf::temporary_beside(path));
            read_in_blocks(path, 1 << 20,
                           [&](std::uint64_t offset, std::string_view bytes) { copy->write(offset, bytes); });
            // Flushed inside the timing, so the copy pays for reaching the disk and not just the
            // system's cache.
            copy->flush();
        });
        // Giving the space back must not fall on the next trial.
        copy.reset();
        dbf::flush_folder(QFileInfo(path).path());
        return time;
    };
}
