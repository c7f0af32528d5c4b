#pragma once

// Saves store these by number: add to the end, and never reorder.

enum class CardType {
    POWER,
    ASPD,
    CRITRATE,
    CRITDMG,
    RANGE,
    MSPD,
    PROJECTILE_SPD,
    AREA_DMG_RADIUS,
    BOUNCHING_RATE,
    BOUNCHING_COUNT,
    MULTISHOT_RATE,
    MULTISHOT_COUNT,
    HP,
    HP_REGEN,
    DEF_PERCENTAGE,
    BLOCK_DMG,
    KNOCKBACK_RATE,
    KNOCKBACK_FORCE,
    REVIVE_RATE,
    MAX_UNIT,
    CASH_ON_KILL,
    CASH_ON_LEVEL,
    CROWNS_ON_KILL,
    CROWNS_ON_LEVEL,
    START_CASH,
    INTEREST_ON_LEVEL
};

enum class AllyType { SPEAR, ARCHER, WIZARD, BLADE, HEALER };

enum class EnemyType { SPEAR, ARCHER, WIZARD, BLADE, HEALER, AXE, CANON, GUNNER, BALISTA, CATAPULTS, TANKER };

enum class ShopItem { SPEED_UP_NORMAL, SPEED_UP_HIGH, GEM, CROWN, CROWNX2, CROWNX3, CARD, TICKET, REMOVE_ADS, POTION };

enum class BuffBattle {
    Power,
    HP,
    BlockDMG,
    Dodge,
    CashOnKill,
    MaxUnit,
    AtkSpeed,
    CritRate,
    MoveSpeed,
    ReviveRate,
    SpawnUnit
};

// The rewards of the reward track, and the home features that it unlocks.
enum class RewardProgress { Gem, Card, DailyReward, Blessing, Quest, Shop, Rank, Dungeon };

enum class StatisticType { HP, Defend, Damage, Speed_Move, Speed_Rotate, ATK_Speed, Radius_Attack };

enum class BlessingType { CashObtain, BlockDamage, CrownObtain };

// The key of sounds, of pools and of the stats that dungeon upgrades raise.
enum class TagType {
    Battle,
    Dungeon,
    Home,
    Archer,
    Axe,
    Balista,
    Blade,
    Canon,
    Catapults,
    Gunner,
    Healer,
    Spear,
    Tanker,
    Wizard,
    Click,
    Close,
    Upgrade,
    GachaNormal,
    GachaOpen,
    Lose,
    Win,
    Gem,
    Crown,
    Power,
    Health,
    AtkSpeed,
    Skill,
    BlockDMG
};
