/*
 * Pairs a set of tappable stars with the popup that turns the tapped position into a rating. The
 * popup also keeps the review client and its info between the request and the launch.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/ui/popup_ui.h"
#include "services/review/review_client.h"

// One star.
class RateOption : public Component {
public:
    void Declare(Fields& fields) override;
    void AddListener(Action callback) const;
    void Active(bool active) const { star->SetActive(active); }

private:
    Handle<Button> btn;
    Handle<Object> star;
};

// Asks for stars, and hands a good rating on to the store.
class RatingPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

    void AddAction(Action callback);
    void OnClickOption(int index);

private:
    void OnCreate() override;
    void OnStart() override;
    void DrawStars() const;
    void OnReviewAnswer(const ReviewAnswer& answer);
    void OnClickRate();
    void Finish() const;

    Handle<Button> rateBtn;
    std::vector<Handle<RateOption>> rateOptions;

    // The popup opens with five stars lit, so tapping the rate button without choosing counts as a
    // good rating.
    int rateValue = 5;
    std::optional<ReviewClient> reviewClient;
    std::optional<ReviewInfo> reviewInfo;
    Action finnalyCallback;
};
