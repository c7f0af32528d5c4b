#pragma once

#include "engine/scene/component.h"
#include "services/leaderboard/leaderboard_entry.h"

class Image;
class Label;

// A player's avatar, flag, name and progress. It is a place on the podium, and the base of a row.
class TopRankUI : public Component {
public:
    void Declare(Fields& fields) override;
    virtual void InitUI(const LeaderboardEntry& entry);

private:
    Handle<Image> avt;
    Handle<Image> countryFlag;
    Handle<Label> nameTxt;
    Handle<Label> pointTxt;
};

// A row of the ranking's list.
class RankTag : public TopRankUI {
public:
    void Declare(Fields& fields) override;
    void InitUI(const LeaderboardEntry& entry) override;
    void MarkAsOwn() const { SetActive(ownFrame, true); }

private:
    Handle<Label> positionTxt;
    Handle<Object> ownFrame;
};
