// Plain C++: how long the repair window's model takes to read a file whole,
// beside RepairStream on the same file, and a digest of the spots it found
// (to tell that a faster build finds the same ones).
// Usage: review_load FILE
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "repair/stream.h"
#include "review/review.h"

namespace {

// Measured on the steady clock, so a change of the system time during a run cannot skew a result.
double Seconds(std::chrono::steady_clock::time_point Since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Since).count();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: review_load FILE\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    // Seeking to the end yields the size but leaves the offset there; without the rewind after it
    // the first read would return 0 and look like an empty file.
    const off_t size = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    auto start = std::chrono::steady_clock::now();
    size_t written = 0;
    // The sink only counts the bytes and drops them, so no output cost enters the time.
    repair::RepairStream([&](char *Buffer, size_t Room) { return long(::read(fd, Buffer, Room)); },
                         [&](std::string_view Bytes) {
                             written += Bytes.size();
                             return true;
                         },
                         [] { return std::string("read"); });
    const double repairSeconds = Seconds(start);
    // The stream has moved the shared descriptor's offset, so it goes back to the start before the
    // second measurement.
    lseek(fd, 0, SEEK_SET);
    review::Review review;
    const std::atomic<bool> never{false};
    start = std::chrono::steady_clock::now();
    review.Load(fd, size_t(size), never);
    const double loadSeconds = Seconds(start);
    // FNV-1a over every spot's fields.
    uint64_t digest = 1469598103934665603u;
    // Takes the eight bytes lowest first, whatever the machine's byte order: 0x0102 goes in as 02,
    // 01 and six zeros. Order counts, so the same spots in another order give another digest.
    const auto mix = [&](uint64_t Value) {
        for (int i = 0; i < 8; ++i) {
            digest = (digest ^ ((Value >> (8 * i)) & 0xFF)) * 1099511628211u;
        }
    };
    for (size_t i = 0; i < review.SpotCount(); ++i) {
        const review::Spot spot = review.SpotAt(i);
        mix(spot.line);
        mix(spot.column);
        mix(spot.garbledLength);
        mix(spot.repairedLength);
        // One number for three fields: read 3, written 1 and times 2 make 0x030102.
        mix(uint64_t(spot.reading.read) << 16 | uint64_t(spot.reading.written) << 8 |
            uint64_t(spot.reading.times));
        mix(uint64_t(int64_t(spot.undecided)));
    }
    const std::string repaired = review.Repaired();
    // The cast matters where char is signed: a byte such as 0xC5 would widen to a negative number
    // and flip the digest's upper bits too.
    for (const char c : repaired) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    std::printf("repair_stream_s=%.3f\nreview_load_s=%.3f\nload_vs_repair=%.2f\n", repairSeconds,
                loadSeconds, loadSeconds / repairSeconds);
    std::printf("spots=%zu lines=%zu written=%zu error=%s\ndigest=%016llx\n", review.SpotCount(),
                review.LineCount(), written, review.Error().c_str(),
                static_cast<unsigned long long>(digest));
    return 0;
}
