// Full scans of the element file with data::ElementFile, as the program makes
// one for every click: the shipped file, and a generated file of a million
// records made of the shipped lines over and over.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Stats.h"
#include "data/ElementFile.h"
#include "data/ElementRecord.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSmallRuns = 15;
constexpr int kBigRuns = 5;
constexpr long kBigRecords = 1'000'000;
// A run of the small file repeats its scan until it lasts this long, so the
// clock's resolution and one-off stalls do not decide the figure.
constexpr double kMinRunSeconds = 0.05;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record lines of a file, each with its own line end.
std::vector<std::string> RecordLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        const std::string line = bytes.substr(start, end - start);
        if (line.find_first_not_of(" \t\r\n") != std::string::npos) {
            lines.push_back(line);
        }
        start = end;
    }
    return lines;
}

// A folder of its own under TMPDIR holding the generated file; removed with the object.
class GeneratedFile {
public:
    GeneratedFile(const std::vector<std::string>& lines, long records) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_reader.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the generated file");
        }
        folder_ = pattern;
        path_ = folder_ + "/Elements.prn";
        std::ofstream out(path_, std::ios::binary);
        for (long i = 0; i < records; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i) % lines.size()];
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + path_);
        }
    }
    ~GeneratedFile() {
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

// One scan from the top, opening the file as the program does; returns the
// records read.
long Scan(const std::string& path) {
    data::ElementFile file(path);
    data::ElementRecord record;
    long records = 0;
    while (!file.AtEnd()) {
        file.ReadElementRecord(record);
        ++records;
    }
    return records;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Scans the file `runs` times, each run repeating the scan `scansPerRun`
// times, and prints records/s, MB/s (10^6 bytes) and ns per record.
void Measure(const char* name, const std::string& path, int runs, long scansPerRun) {
    const long records = Scan(path);
    const auto bytes = static_cast<double>(std::filesystem::file_size(path));
    std::vector<double> recordRates;
    std::vector<double> byteRates;
    std::vector<double> recordCosts;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        long read = 0;
        for (long scan = 0; scan < scansPerRun; ++scan) {
            read += Scan(path);
        }
        const double seconds = Seconds(Clock::now() - start);
        if (read != records * scansPerRun) {
            throw std::runtime_error("a scan of " + path + " read a different count");
        }
        const auto scans = static_cast<double>(scansPerRun);
        recordRates.push_back(static_cast<double>(read) / seconds);
        byteRates.push_back(bytes * scans / seconds / 1e6);
        recordCosts.push_back(seconds * 1e9 / static_cast<double>(read));
    }
    const std::string prefix = std::string("reader.") + name;
    std::printf("# %s: %ld records, %.0f bytes, %ld scans per run\n", prefix.c_str(), records,
                bytes, scansPerRun);
    bench::PrintFigure((prefix + ".records_per_s").c_str(), "records/s",
                       bench::Summarize(recordRates));
    bench::PrintFigure((prefix + ".mb_per_s").c_str(), "MB/s", bench::Summarize(byteRates));
    bench::PrintFigure((prefix + ".ns_per_record").c_str(), "ns/record",
                       bench::Summarize(recordCosts));
}

// Enough scans of the file that one run lasts kMinRunSeconds.
long ScansPerRun(const std::string& path) {
    long scans = 1;
    for (;;) {
        const Clock::time_point start = Clock::now();
        for (long scan = 0; scan < scans; ++scan) {
            Scan(path);
        }
        const double seconds = Seconds(Clock::now() - start);
        if (seconds >= kMinRunSeconds) {
            return scans;
        }
        const double wanted = kMinRunSeconds / std::max(seconds, 1e-6) * 1.2;
        scans = std::max(scans * 2, static_cast<long>(static_cast<double>(scans) * wanted));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string shipped = argc > 1 ? argv[1] : PERIODIC_PROGRAM_DIR "/Data/Elements.prn";
    const long bigRecords = argc > 2 ? std::atol(argv[2]) : kBigRecords;
    try {
        bench::PrintHeader();
        Measure("shipped", shipped, kSmallRuns, ScansPerRun(shipped));

        const GeneratedFile big(RecordLines(ReadBytes(shipped)), bigRecords);
        // One untimed scan brings the file into the page cache for all runs.
        Scan(big.Path());
        Measure("million", big.Path(), kBigRuns, 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_reader: %s\n", error.what());
        return 1;
    }
    return 0;
}
