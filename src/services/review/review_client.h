#pragma once

#include <functional>
#include <optional>

enum class ReviewErrorCode { NoError, StoreNotFound, InvalidRequest };

// The permission to show the store's review sheet once.
struct ReviewInfo {
    int ticket = 0;
};

struct ReviewAnswer {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    // Present unless there is an error.
    std::optional<ReviewInfo> info;
};

// The device's side of in-app review, one to a run. There is no store behind it: a launched flow is only logged.
struct ReviewStore {
    bool isReachable = true;
    int lastTicket = 0;
};

class ReviewClient {
public:
    ReviewClient();

    void RequestReviewFlow(const std::function<void(const ReviewAnswer&)>& answered);
    ReviewErrorCode LaunchReviewFlow(const ReviewInfo& info) const;

private:
    ReviewStore* store;
};
