/*
 * Declares the game-wide events through which senders reach listeners without knowing them. Being
 * inline, each is one object shared by all files that include it.
 */
#pragma once

#include <string>

#include "framework/enums.h"
#include "framework/game_signal.h"

namespace GameSignals {

inline GameSignal<> OnWatchAdsComplete;
inline GameSignal<> OnDestroyEnemy;
inline GameSignal<> OnUpgradeLabStat;
inline GameSignal<> OnUpgradeInGameStat;
inline GameSignal<> OnClearMap;
inline GameSignal<int /*cards drawn*/> OnGachaCards;
// The name is passed by reference, so a handler that keeps it past the call must copy it.
inline GameSignal<const std::string& /*name*/, int /*old level*/, int /*new level*/> OnBlessingLevelUp;
inline GameSignal<> OnChangeDungeonCurrency;
inline GameSignal<> OnUpgradeDungeon;
inline GameSignal<> OnChangeTurnFreeGem;
inline GameSignal<> OnUseDrawCardFreeNoAds;
inline GameSignal<BuffBattle, float /*value added*/> OnUpgradeBuffBattle;
inline GameSignal<> OnChangeChapter;
inline GameSignal<RewardProgress> OnUnlockFeature;
inline GameSignal<> OnClaimRewardProgress;
inline GameSignal<BlessingType> OnUseFreeBlessing;

}  // namespace GameSignals
