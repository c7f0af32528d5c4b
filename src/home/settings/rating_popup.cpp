/*
 * Lets the player pick a number of stars and, for a good rating, launches the review flow. The
 * review info is requested as the popup starts, ahead of the tap that uses it. AddAction both
 * keeps the callback and wires the rate button, so it has to be called on each popup shown.
 */
#include "home/settings/rating_popup.h"

#include "engine/core/log.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_manager.h"
#include "save/session_player.h"

REGISTER_COMPONENT(RateOption);
REGISTER_COMPONENT(RatingPopup);

namespace {

constexpr int LEAST_GOOD_RATING = 4;

}  // namespace

void RateOption::Declare(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("star", star);
}

void RateOption::AddListener(Action callback) const { btn->OnClick(std::move(callback)); }

void RatingPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("rateBtn", rateBtn);
    fields.Required("rateOptions", rateOptions);
}

void RatingPopup::AddAction(Action callback) {
    finnalyCallback = std::move(callback);
    rateBtn->OnClick(this, &RatingPopup::OnClickRate);
}

void RatingPopup::OnClickOption(int index) {
    // Options count from 0 and ratings from 1: the fourth option gives 3 + 1 = 4, which just
    // reaches LEAST_GOOD_RATING.
    rateValue = index + 1;
    DrawStars();
}

void RatingPopup::OnCreate() {
    for (int i = 0; i < std::ssize(rateOptions); ++i) {
        rateOptions[i]->AddListener(Callback([this, i] { OnClickOption(i); }));
    }
}

void RatingPopup::OnStart() {
    PlayOpening();
    DrawStars();
    reviewClient.emplace().RequestReviewFlow(Callback(&RatingPopup::OnReviewAnswer));
}

void RatingPopup::DrawStars() const {
    // With a rating of 4, stars 0 to 3 light up and star 4 goes dark.
    for (int i = 0; i < std::ssize(rateOptions); ++i) rateOptions[i]->Active(i < rateValue);
}

void RatingPopup::OnReviewAnswer(const ReviewAnswer& answer) {
    reviewInfo = answer.info;
    if (answer.error == ReviewErrorCode::NoError) return;
    Log::Error("{}", EnumName(answer.error));
    Finish();
}

void RatingPopup::OnClickRate() {
    PopupManager::HidePopup();
    // A rating of 3 or less ends here without SaveRated, so ShowRate is held back only by the
    // showing it recorded.
    if (rateValue < LEAST_GOOD_RATING) return Finish();

    Log::Message("Show Rate");
    Finish();
    if (reviewClient && reviewInfo) reviewClient->LaunchReviewFlow(*reviewInfo);
    SessionPref::SaveRated();
}

void RatingPopup::Finish() const {
    if (finnalyCallback) finnalyCallback();
}
