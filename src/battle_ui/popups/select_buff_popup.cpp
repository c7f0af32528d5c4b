/*
 * Deals a hand of different buffs, each with a rolled value and rarity, and applies the one that
 * is tapped. A rewarded video replaces the hand once: the old cards shrink away while a routine
 * waits, and then the same dealing code runs again. The info button opens the list of buffs over
 * this popup without closing it.
 */
#include "battle_ui/popups/select_buff_popup.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle_ui/popups/stat_buff_popup.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/ui/pop_in.h"
#include "framework/ui/popup_manager.h"
#include "save/session_run.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(BuffOption);
REGISTER_COMPONENT(SelectBuffPopup);

namespace {

constexpr float CARD_SECONDS = 0.25f;
constexpr float REROLL_SECONDS = 0.5f;

Tween Shrink(ObjectRef target, float seconds) {
    // Ends whatever tween still runs on the target, such as a card's pop-in, which would pull
    // against the shrinking.
    Tween::KillAll(target);
    return Tween::Scale(target, 0, seconds).SetEase(Ease::InBack).RealTime();
}

}  // namespace

void BuffOption::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Required("avatar", avatar);
    fields.Required("border", border);
    fields.Required("statNameTxt", statNameTxt);
    fields.Required("statValueTxt", statValueTxt);
    fields.Optional("tinted", tinted);
}

void BuffOption::Init(BuffBattle buffType) {
    const auto& config = SOContainer::GetSO<SOBuffBattle>()->GetBuffBattleConfig(buffType);
    type = buffType;
    // The roll is stored before InitUI, which reads its value and rarity. The level counts from
    // zero, so level 0 rolls as 1.
    roll = config.GetRandomValue(SessionPref::GetCurrentLevel() + 1);
    InitUI(config);
    InitOnClick();
    PopIn(*this, CARD_SECONDS);
}

void BuffOption::InitUI(const SOBuffBattle::BuffBattleConfig& config) const {
    avatar->sprite = config.Avatar;
    statNameTxt->SetText(config.Title);
    statValueTxt->SetText(fmt::format("+ {} {}", roll.value, config.UnitText));
    // The border takes its colour first, because the tinted parts copy it from there. Each part
    // keeps its own alpha, so a faint glow stays faint.
    border->color = SOContainer::GetSO<SOBuffBattle>()->colors.at(roll.rarity);
    for (const Handle<Graphic>& part : tinted) part->color = border->color.WithAlpha(part->color.a);
}

void BuffOption::InitOnClick() { button->OnClick(this, &BuffOption::OnClick); }

void BuffOption::OnClick() const {
    // The battle plays again by the time the buff goes out; its clock waits for the popup to close.
    GameManager::Instance->_gameState = GameState::PLAYING;
    SessionPref::UpdateBuffBattle(type, roll.value);
    PopupManager::HidePopup();
    AnalyticsUtils::LogEventsAPI(EventKey::BUFF_SELECT_CARD, {{"type", type}});
}

// A card on its way out could otherwise still be tapped and apply its buff after the reroll was
// paid.
void BuffOption::BlockClick() const { button->SetInteractable(false); }

void SelectBuffPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("buffOptionTemplate", buffOptionTemplate);
    fields.Required("containerOption", containerOption);
    fields.Required("totalOption", totalOption);
    fields.Required("changeBuffBtn", changeBuffBtn);
    fields.Required("infoBtn", infoBtn);
    fields.Required("changeBuffUI", changeBuffUI);
    // Init draws without putting back, so a hand larger than the number of buffs would run out of
    // buffs to draw.
    fields.Check(totalOption >= 1 && std::cmp_less_equal(totalOption, ENUM_COUNT<BuffBattle>), "totalOption",
                 "at least one card, and no more than there are buffs");
}

void SelectBuffPopup::OnCreate() {
    changeBuffBtn->OnClick(this, &SelectBuffPopup::OnClickChangeBuff);
    infoBtn->OnClick(OnClickInfo);
}

void SelectBuffPopup::OnStart() {
    PausingPopup::OnStart();
    PlayOpening();
    Init();
    AnalyticsUtils::LogEventsAPI(EventKey::BUFF_STATS_OPEN);
}

void SelectBuffPopup::Init() const {
    constexpr auto ALL = EnumValues<BuffBattle>();
    std::vector<BuffBattle> left(ALL.begin(), ALL.end());
    for (int card = 0; card < totalOption; ++card) {
        // The upper end is excluded, so the draw is a valid index: five buffs left give 0 to 4.
        // Erasing the drawn one below keeps it from turning up twice in a hand. Every deal starts
        // from the full list, so a reroll can bring back a buff from the old hand.
        const auto drawn = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        buffOptionTemplate.Create(containerOption).Init(*drawn);
        left.erase(drawn);
    }
}

void SelectBuffPopup::OnClickChangeBuff() {
    AdsManager::Instance().ShowRewardedVideo(Callback(&SelectBuffPopup::OnVideoResult));
    // Counts the tap, whatever becomes of the video.
    AnalyticsUtils::LogEventsAPI(EventKey::BUFF_WATCH_ADS_REROLL);
}

void SelectBuffPopup::OnVideoResult(bool earned) {
    // The button's state doubles as the mark that the reroll is spent, since nothing here turns it
    // on again. An unearned video leaves both the hand and the button as they were.
    if (!earned || !changeBuffBtn->IsInteractable()) return;
    // A second tap while it shrinks would deal a second hand.
    changeBuffBtn->SetInteractable(false);
    Shrink(changeBuffUI, REROLL_SECONDS).OnComplete(Callback([this] { changeBuffUI->SetActive(false); }));
    ClearOption();
    // The old cards are gone after 0.25 seconds and the new ones come after 0.5, so the two hands
    // do not share the container.
    StartRoutine(DelayInit(REROLL_SECONDS));
}

void SelectBuffPopup::ClearOption() const {
    for (BuffOption* card : containerOption->GetAllInChildren<BuffOption>()) {
        card->BlockClick();
        // The card is destroyed only when its tween completes, so it stays visible while it
        // shrinks.
        Shrink(card, CARD_SECONDS).OnComplete([card] { card->object().Destroy(); });
    }
}

Routine SelectBuffPopup::DelayInit(float seconds) {
    co_await WaitRealSeconds(seconds);
    Init();
}

void SelectBuffPopup::OnClickInfo() { PopupManager::ShowPopup<StatBuffPopup>(); }
