/*
 * Offers battle money, sometimes with gems, in return for a rewarded video. The offer is settled
 * once, at the start, and kept in amount and hasGems, so that the label, the payout and the
 * analytics event agree. A video that was not earned pays nothing and leaves the popup open.
 */
#include "battle_ui/popups/lucky_offer_popup.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/constants.h"
#include "framework/convert_util.h"
#include "framework/ui/popup_manager.h"
#include "save/session_pref.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(LuckyOfferPopup);

namespace {

constexpr int GEMS = 5;
constexpr int CASH_PER_LEVEL = 400;

}  // namespace

void LuckyOfferPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("amountTxt", amountTxt);
    fields.Required("claimBtn", claimBtn);
    fields.Required("cancelBtn", cancelBtn);
}

void LuckyOfferPopup::OnStart() {
    PausingPopup::OnStart();
    PlayOpening();
    Init();
}

float LuckyOfferPopup::GetCashBonus() {
    // One is added to level and chapter, so that zero still pays: level 4 in chapter 3 gives 5 *
    // 400 = 2000, times the root of 4, which is 4000.
    const auto cash = static_cast<float>((SessionPref::GetCurrentLevel() + 1) * CASH_PER_LEVEL);
    return cash * std::sqrt(static_cast<float>(SessionPref::GetCurrentChapter() + 1));
}

void LuckyOfferPopup::Init() {
    amount = GetCashBonus();
    hasGems = Random::Value() < GameplayConstance::LUCKY_OFFER_GEM_RATE;
    // The gem line ends in a line break, so the gems stand above the cash; without gems the text
    // is the cash alone.
    const std::string gemLine = hasGems ? fmt::format("<size=80%><sprite index=0/></size> {}\n", GEMS) : "";
    amountTxt->SetText(gemLine + "$ " + ConvertUtil::MoneyToString(amount));
    claimBtn->OnClick(this, &LuckyOfferPopup::OnClickClaim);
}

void LuckyOfferPopup::OnClickClaim() {
    AdsManager::Instance().ShowRewardedVideo(Callback(&LuckyOfferPopup::OnVideoResult));
}

void LuckyOfferPopup::OnVideoResult(bool earned) {
    if (earned) {
        SessionPref::AddBattleMoney(amount);
        if (hasGems) SessionPref::AddGem(GEMS);
        PopupManager::HidePopup();
    }
    // Logged whether or not the video was earned. An offer with gems counts as "gem", although it
    // pays cash too.
    LogEvent(hasGems ? "gem" : "cash", earned);
}

void LuckyOfferPopup::LogEvent(std::string_view type, bool result) {
    AnalyticsUtils::LogEventsAPI(fmt::format("game_claim_{}_reward_ads", type), {{"result", result}});
}
