#pragma once

#include <cstdint>
#include <vector>

/// The readings the benchmark takes of its own process.
namespace mesures {

/// Nanoseconds of the system-wide monotonic clock, the same in every process.
std::int64_t maintenantNs();

/// Resident memory of this process, in kibibytes.
long memoireResidenteKio();

/// Bytes the C heap has handed out and not had back: unlike the resident memory,
/// it does not move with the allocator's page-sized reserves.
long tasEnUsage();

/// CPU time this process has used, user and system, in seconds.
double tempsProcesseur();

/// How a set of readings spreads: its extremes, quartiles and median.
struct Repartition {
    double minimum;
    double premierQuartile;
    double mediane;
    double troisiemeQuartile;
    double maximum;
};

/// @pre valeurs is not empty
Repartition repartition(std::vector<double> valeurs);

double mediane(std::vector<double> valeurs);

}  // namespace mesures
