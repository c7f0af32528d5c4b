/*
 * Declares the list item for one dungeon, which is handed its config record and list index through
 * Init and keeps the record by value.
 */
#pragma once

#include <optional>

#include "config/so_dungeon.h"
#include "engine/scene/component.h"
#include "save/records.h"

class Button;
class Image;
class Label;
class Slider;

// One dungeon of the list.
class DungeonItemUI : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const SODungeon::DungeonLevel& data, int index);
    void InitUI();

private:
    void OnEnable() override;
    bool CanPay() const;
    void OnClickPlay() const;

    Handle<Label> titleTxt;
    Handle<Label> nameTxt;
    Handle<Label> progressTxt;
    Handle<Slider> progressBar;
    Handle<Label> feeInfoTxt;
    Handle<Label> feeTxt;
    Handle<Image> icon;
    Handle<Button> playBtn;

    SODungeon::DungeonLevel _data;
    int _index = 0;
    // Empty when the item is constructed, so code has to test it before reading through it.
    std::optional<DungeonWavePref> _dataPref;
};
