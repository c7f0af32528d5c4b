/*
 * Hands out numbered tickets from state shared across the run, answering before RequestReviewFlow
 * returns; LaunchReviewFlow accepts just the newest ticket.
 */
#include "services/review/review_client.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"

ReviewClient::ReviewClient() : store(&RunState<ReviewStore>()) {}

void ReviewClient::RequestReviewFlow(const std::function<void(const ReviewAnswer&)>& answered) {
    if (!store->isReachable) return answered({ReviewErrorCode::StoreNotFound, std::nullopt});
    answered({ReviewErrorCode::NoError, ReviewInfo{++store->lastTicket}});
}

ReviewErrorCode ReviewClient::LaunchReviewFlow(const ReviewInfo& info) const {
    // lastTicket starts at 0, so without the zero check an unfilled ReviewInfo would match before
    // the first request.
    if (info.ticket == 0 || info.ticket != store->lastTicket) return ReviewErrorCode::InvalidRequest;
    Log::Message("Review flow {} launched", info.ticket);
    return ReviewErrorCode::NoError;
}
