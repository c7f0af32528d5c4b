#pragma once

#include <optional>
#include <set>
#include <string>

// Audits the player's books from one stored frame to the next: no balance below 0, no payment without what it bought,
// nothing gained without a claim or a payment, and no claim made twice.
class Ledger {
public:
    // Throws SoakFailure.
    void Audit();

private:
    struct Books {
        static Books Now();

        float gems;
        float crowns;
        int potions;
        int cards;
        int slots;
        int workshopSteps;
        int dungeonSteps;
        // Rewards marked as taken, less the free turns that are left.
        int claims;
        bool inBattle;
    };

    static void Compare(const Books& before, const Books& after);
    void AuditOffers();

    std::optional<Books> last;
    // By the event that takes the offer.
    std::set<std::string> openOffers;
};
