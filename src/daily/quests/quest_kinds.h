/*
 * Names the quest kinds and makes an unregistered quest of one.
 */
#pragma once

#include <memory>

#include "daily/quests/base_quest_so.h"

enum class QuestKind { ClearMap, DestroyEnemies, GachaCard, UpgradeInGameStats, UpgradeLabStats, WatchAds };

std::unique_ptr<BaseDailyQuestSO> MakeQuest(QuestKind kind);
