#pragma once

namespace StatIngame {

// What one unit kind costs in a run, and how its upgrades grow. Nothing here rounds.
class CalStatUpgrade {
public:
    virtual ~CalStatUpgrade() = default;

    virtual float CalNextStatPowers(float oldPowers) const = 0;
    virtual float CalNextStatHealth(float oldHealth) const = 0;
    virtual float CalNextStatATKSpeed(float oldATKSpeed) const = 0;
    virtual float CalNextCostBuyUnit(float oldPrice) const = 0;
    virtual float CalNextCostUpgradePower(float oldPrice) const = 0;
    virtual float CalNextCostUpgradeHealth(float oldPrice) const = 0;
    virtual float CalNextCostUpgradeATKSpeed(float oldPrice) const = 0;

    // Multiplies the kind's power and health.
    float StatScale = 0;
    float PriceBuyUnit = 0;
    float PriceUpgradeDamage = 0;
    float PriceUpgradeHP = 0;
    float PriceUpgradeATKSpeed = 0;
    // The price of unlocking the kind after this one.
    float PriceBuyNextTier = 0;
};

// The five tiers start from different prices and grow alike.
class GeometricTier : public CalStatUpgrade {
public:
    float CalNextStatPowers(float oldPowers) const override { return oldPowers * 1.22f; }
    float CalNextStatHealth(float oldHealth) const override { return oldHealth * 1.18f; }
    float CalNextStatATKSpeed(float oldATKSpeed) const override { return oldATKSpeed * 1.05f; }
    float CalNextCostBuyUnit(float oldPrice) const override { return oldPrice * 1.4f; }
    float CalNextCostUpgradePower(float oldPrice) const override { return oldPrice * 1.48f; }
    float CalNextCostUpgradeHealth(float oldPrice) const override { return oldPrice * 1.48f; }
    float CalNextCostUpgradeATKSpeed(float oldPrice) const override { return oldPrice * 1.62f; }

protected:
    GeometricTier(float statScale, float unit, float damage, float hp, float atkSpeed, float nextTier);
};

struct Tier1 : GeometricTier {
    Tier1() : GeometricTier(1, 3, 4, 5, 6, 2500) {}
};

struct Tier2 : GeometricTier {
    Tier2() : GeometricTier(1, 75, 100, 125, 150, 25'000) {}
};

struct Tier3 : GeometricTier {
    Tier3() : GeometricTier(10, 1875, 2500, 3125, 3750, 250'000) {}
};

struct Tier4 : GeometricTier {
    Tier4() : GeometricTier(100, 46'875, 62'500, 78'125, 93'750, 2'500'000) {}
};

struct Tier5 : GeometricTier {
    Tier5() : GeometricTier(1000, 1'171'875, 1'562'500, 1'953'125, 2'343'750, 25'000'000.0f) {}
};

// The tier of the n-th kind to join a run, counted from 1; the fifth and any later one get Tier5.
const CalStatUpgrade& TierOfKind(int n);

}  // namespace StatIngame
