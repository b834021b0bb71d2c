#include "bench/mesures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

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

double mediane(std::vector<double> valeurs) {
    if (valeurs.empty()) {
        return 0;
    }
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t milieu = valeurs.size() / 2;
    return valeurs.size() % 2 == 1 ? valeurs.at(milieu) : (valeurs.at(milieu - 1) + valeurs.at(milieu)) / 2;
}

}  // namespace mesures
