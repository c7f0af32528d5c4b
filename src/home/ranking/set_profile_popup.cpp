/*
 * Lets the player pick a name and an avatar and sends both to the leaderboard as one display name.
 * A press on an option goes through the popup, which holds the chosen id and redraws all the
 * options. Next checks the name and sends it, and OnNameAnswered either opens the ranking or lets
 * the player try again. Messages go out as notifications.
 */
#include "home/ranking/set_profile_popup.h"

#include "config/so_avatar.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "framework/game_util_text.h"
#include "framework/ui/noti_manager.h"
#include "framework/ui/popup_manager.h"
#include "home/ranking/ranking_popup.h"
#include "save/session_player.h"
#include "server/display_name.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "services/leaderboard/leaderboard_utils.h"

REGISTER_COMPONENT(AvatarOption);
REGISTER_COMPONENT(SetProfilePopup);

namespace {

constexpr Color RED{1, 0, 0, 1};

}  // namespace

void AvatarOption::Declare(Fields& fields) {
    fields.Required("border", border);
    fields.Required("avt", avt);
    fields.Required("btn", btn);
}

void AvatarOption::Init(int avatarId, SetProfilePopup& popup) {
    index = avatarId;
    controller = popup;
    avt->sprite = SOContainer::GetSO<SOAvatar>()->GetAvatar(index);
    // The option does not mark itself. It reports to the popup, which also has to unmark the one
    // chosen before.
    btn->OnClick([this] { controller->AvatarId(index); });
}

void AvatarOption::OnSelect(bool isSelect) {
    // A quick change of choice can come before the last tween ends, and two tweens would then pull
    // the same scale to 1 and to 1.2.
    scaling.Kill();
    scaling = Tween::Scale(*this, isSelect ? 1.2f : 1, 0.25f).RealTime();
    SetActive(border, isSelect);
}

// Static, so it can report on the points without a popup being open. Success passes in silence.
void SetProfilePopup::OnUpdatePointPlayer(bool isSuccess) {
    if (isSuccess) return;
    NotiManager::AddNoti("The account has been created, but the points have not been updated due to a network error",
                         RED);
    NotiManager::AddNoti("Points will be updated during the next login session", RED);
}

void SetProfilePopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("nameInput", nameInput);
    fields.Required("avatarOptionTemplate", avatarOptionTemplate);
    fields.Required("avatarContainer", avatarContainer);
    fields.Required("nextBtn", nextBtn);
    fields.Required("closeBtn", closeBtn);
    fields.Required("loadingUI", loadingUI);
}

void SetProfilePopup::AvatarId(int id) {
    // The exchange stores the new id and gives back the old one. Going from 0 to 3 redraws the
    // options, and pressing 3 again does nothing.
    if (std::exchange(_avatarId, id) != id) MarkOptions();
}

void SetProfilePopup::OnCreate() {
    nameInput->characterLimit = std::min(nameInput->characterLimit, LeaderboardUtils::MAX_PLAYER_NAME_LENGTH);
    nextBtn->OnClick(this, &SetProfilePopup::Next);
    CloseOnClick(closeBtn);
}

void SetProfilePopup::OnStart() {
    PlayOpening();
    // A random name is filled in beforehand, so the player can go on without typing one.
    _currentName = GameUtil::RandomString(LeaderboardUtils::RANDOM_NAME_LENGTH);
    nameInput->SetText(_currentName);
    // Options are added in the order of the avatars, so the place in the vector equals the avatar
    // id. MarkOptions relies on that.
    for (int index = 0; index < std::ssize(SOContainer::GetSO<SOAvatar>()->Avatar); ++index) {
        options.emplace_back(avatarOptionTemplate.Create(avatarContainer))->Init(index, *this);
    }
    // The id already starts at 0, so AvatarId(0) would see no change, and the first option has to
    // be marked here.
    MarkOptions();
}

void SetProfilePopup::MarkOptions() const {
    for (int index = 0; index < std::ssize(options); ++index) options[index]->OnSelect(index == _avatarId);
}

void SetProfilePopup::Next() {
    // Tested on the typed text, because the display name built below carries the avatar as well.
    if (nameInput->Text().empty()) {
        NotiManager::AddNoti("Must have at least 1 character in the name", RED);
        return;
    }
    const std::string displayName = LeaderboardUtils::GetDisplayName(nameInput->Text(), _avatarId);
    // The check covers the joined name, exactly as it will be sent, and a fault ends here without
    // a request.
    if (const std::optional<NameFault> fault = FindNameFault(displayName)) {
        NotiManager::AddNoti(std::string(DescribeNameFault(*fault)), RED);
        return;
    }
    // Hides the button before the request goes out, so a second press cannot send the name again
    // while the answer is pending.
    ShowSending(true);
    LeaderboardManager::UpdatePlayerDisplayName(displayName, Callback(&SetProfilePopup::OnNameAnswered));
}

void SetProfilePopup::OnNameAnswered(bool accepted) {
    // Closed earlier in this same frame.
    if (object().IsDestroyed()) return;
    if (!accepted) {
        NotiManager::AddNoti("Network error, please try again later", RED);
        // Brings the button back. The typed name and the chosen avatar are untouched, so the
        // player can simply press again.
        ShowSending(false);
        return;
    }
    // Recorded only after the name is accepted. From then on OpenRanking goes straight to the
    // ranking.
    SessionPref::CompleteSetProfile();
    // This call names no popup, so it comes before the ranking is opened and not after.
    PopupManager::HidePopup();
    NotiManager::AddNoti("Account was created");
    PopupManager::ShowPopup<RankingPopup>();
}

void SetProfilePopup::ShowSending(bool sending) const {
    SetActive(loadingUI, sending);
    SetActive(nextBtn, !sending);
}
