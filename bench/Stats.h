#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The median and spread of repeated runs of one figure.
struct Summary {
    double Median = 0;
    double Min = 0;
    double Max = 0;
    double Q1 = 0;  // 25th percentile
    double Q3 = 0;  // 75th percentile
    std::size_t Runs = 0;
};

// Linear interpolation between the two nearest ranks.
inline double Quantile(const std::vector<double>& sorted, double q) {
    const double rank = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (rank - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

inline Summary Summarize(std::vector<double> values) {
    Summary summary;
    if (values.empty()) {
        return summary;
    }
    std::sort(values.begin(), values.end());
    summary.Median = Quantile(values, 0.5);
    summary.Min = values.front();
    summary.Max = values.back();
    summary.Q1 = Quantile(values, 0.25);
    summary.Q3 = Quantile(values, 0.75);
    summary.Runs = values.size();
    return summary;
}

// The line scripts/bench reads: tab-separated, after a "#" header line.
inline void PrintHeader() {
    std::printf("#figure\tunit\tmedian\tmin\tmax\tq1\tq3\truns\n");
}

inline void PrintFigure(const char* name, const char* unit, const Summary& summary) {
    std::printf("%s\t%s\t%.6g\t%.6g\t%.6g\t%.6g\t%.6g\t%zu\n", name, unit, summary.Median,
                summary.Min, summary.Max, summary.Q1, summary.Q3, summary.Runs);
    std::fflush(stdout);
}

}  // namespace bench
