#pragma once

#include <limits>

class Object;

// How the automatic player spends battle money. An army is as strong as its damage a second times its health, and the
// best offer is the one that adds the largest share of that for its price.
namespace Shopping {

struct Offer {
    const Object* button = nullptr;
    float price = std::numeric_limits<float>::infinity();
    float gain = 0;
};

// It may cost more than there is, and is then worth saving for.
Offer BestOffer();
// The card of the unit choice to take.
const Object& BestKind(const Object& popup);

}  // namespace Shopping
