/*
 * Reads the clock, memory and CPU time of the running process from the system, and sums up series
 * of readings. The probes keep no state, so a caller measures a span by subtracting two calls. The
 * statistics take their vector by value and sort that copy, leaving the caller's order intact.
 */
#include "bench/mesures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>

namespace mesures {

std::int64_t maintenantNs() {
    timespec instant{};
    clock_gettime(CLOCK_MONOTONIC, &instant);
    return std::int64_t{instant.tv_sec} * 1'000'000'000 + instant.tv_nsec;
}

long memoireResidenteKio() {
    std::ifstream statut("/proc/self/status");
    std::string cle;
    while (statut >> cle) {
        if (cle == "VmRSS:") {
            long kio = 0;
            statut >> kio;
            return kio;
        }
    }
    return 0;
}

long tasEnUsage() { return static_cast<long>(mallinfo2().uordblks); }

double tempsProcesseur() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto secondes = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return secondes(usage.ru_utime) + secondes(usage.ru_stime);
}

namespace {

// The q-quantile of sorted readings, interpolated between the two nearest.
double quantile(const std::vector<double>& triees, double q) {
    // Four readings at q = 0.25 give rank 0.75: a quarter of the first plus three quarters of the
    // second.
    const double rang = q * static_cast<double>(triees.size() - 1);
    const auto dessous = static_cast<std::size_t>(rang);
    // The clamp keeps a single reading valid: both neighbours are then index 0.
    const std::size_t dessus = std::min(dessous + 1, triees.size() - 1);
    const double part = rang - static_cast<double>(dessous);
    return triees.at(dessous) * (1 - part) + triees.at(dessus) * part;
}

}  // namespace

Repartition repartition(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return {valeurs.front(), quantile(valeurs, 0.25), quantile(valeurs, 0.5), quantile(valeurs, 0.75), valeurs.back()};
}

// Answers 0 for an empty list, which repartition() does not accept.
double mediane(std::vector<double> valeurs) { return valeurs.empty() ? 0 : repartition(std::move(valeurs)).mediane; }

}  // namespace mesures
