#include "tests/window/horloge_de_test.h"

#include <algorithm>
#include <utility>

class HorlogeDeTest::ReveilDeTest final : public Reveil {
public:
    ReveilDeTest(HorlogeDeTest& sienne, std::function<void()> rappel) : horloge(sienne), sonner(std::move(rappel)) {
        horloge.reveils.push_back(this);
    }
    ReveilDeTest(const ReveilDeTest&) = delete;
    ReveilDeTest& operator=(const ReveilDeTest&) = delete;
    ReveilDeTest(ReveilDeTest&&) = delete;
    ReveilDeTest& operator=(ReveilDeTest&&) = delete;
    ~ReveilDeTest() override { std::erase(horloge.reveils, this); }

    void programmer(std::int64_t quand) override { echeance = quand; }
    void annuler() override { echeance.reset(); }

    HorlogeDeTest& horloge;
    std::function<void()> sonner;
    std::optional<std::int64_t> echeance;
};

std::unique_ptr<Reveil> HorlogeDeTest::nouveauReveil(std::function<void()> sonner) {
    return std::make_unique<ReveilDeTest>(*this, std::move(sonner));
}

// Of those due together, the first asked for rings first, as the event loop's would.
HorlogeDeTest::ReveilDeTest* HorlogeDeTest::prochain(std::int64_t fin) const {
    ReveilDeTest* premier = nullptr;
    for (ReveilDeTest* reveil : reveils) {
        if (reveil->echeance && *reveil->echeance <= fin &&
            (premier == nullptr || *reveil->echeance < *premier->echeance)) {
            premier = reveil;
        }
    }
    return premier;
}

void HorlogeDeTest::avancer(std::int64_t duree) {
    const std::int64_t fin = instant + duree;
    while (ReveilDeTest* reveil = prochain(fin)) {
        instant = std::max(instant, *reveil->echeance);
        reveil->echeance.reset();
        reveil->sonner();
    }
    instant = fin;
}
