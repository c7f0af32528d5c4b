#pragma once

#include "engine/scene/template.h"
#include "services/ads/libraries/client_library.h"

// The client of the consent service. Its events carry an error code, which is NO_ERROR when all went well.
class ConsentLibrary : public ClientLibrary {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    struct Request {
        bool tagForUnderAge = false;
        bool isInEuropeanArea = false;
    };
    using OnDone = std::function<void(int errorCode)>;

    static constexpr int NO_ERROR = 0;
    static constexpr int INTERNET_ERROR = 2;
    static constexpr int INVALID_OPERATION = 3;

    void Declare(Fields& fields) override;

    void Update(Request request, const OnDone& onUpdated);
    Status GetStatus() const { return status; }
    void LoadForm(const OnDone& onLoaded);
    void ShowForm(const OnDone& onDismissed);

private:
    Template<> formTemplate;
    Status status = Status::Unknown;
};
