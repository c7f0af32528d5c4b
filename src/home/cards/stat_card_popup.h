#pragma once

#include <string>

#include "engine/scene/template.h"
#include "framework/enums.h"
#include "framework/ui/popup_ui.h"
#include "home/cards/stat_info.h"

class ScrollView;

// A heading in the list of card values.
class TitleStartCardPopup : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(std::string text) const;
    // Of the letters and of the row.
    void SetSizeFont(float size) const;

private:
    Handle<Label> label;
};

// Lists what the equipped cards are worth, and then every card.
class StatCardPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override { CloseOnClick(closeBtn); }
    void OnStart() override;
    void ListActiveCards() const;
    void ListCollection() const;
    TitleStartCardPopup& AddTitle(std::string text) const;
    void AddValue(CardType type) const;

    Handle<Object> container;
    Handle<ScrollView> _scrollRect;
    Handle<Button> closeBtn;
    Template<TitleStartCardPopup> titleTemplate;
    Template<StatInfo> statInfoTemplate;
    Template<> lineTemplate;
    Template<> blankTemplate;
};
