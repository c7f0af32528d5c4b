#pragma once

#include "battle/pausing_popup.h"
#include "config/so_buff_battle.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The card of one buff, at a rarity rolled for it.
class BuffOption : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(BuffBattle buffType);
    void BlockClick() const;
    BuffBattle Type() const { return type; }
    int Rarity() const { return roll.rarity; }

private:
    void InitUI(const SOBuffBattle::BuffBattleConfig& config) const;
    void InitOnClick();
    void OnClick() const;

    Handle<Button> button;
    Handle<Image> avatar;
    Handle<Image> border;
    Handle<Label> statNameTxt;
    Handle<Label> statValueTxt;
    // Whatever else takes the rarity's colour.
    std::vector<Handle<Graphic>> tinted;
    BuffBattle type{};
    SOBuffBattle::Roll roll;
};

// Opened by a level that starts paused, and closed only by taking one of its buffs.
class SelectBuffPopup : public PausingPopup {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void Init() const;
    void OnClickChangeBuff();
    void OnVideoResult(bool earned);
    void ClearOption() const;
    Routine DelayInit(float seconds);
    static void OnClickInfo();

    Template<BuffOption> buffOptionTemplate;
    Handle<Object> containerOption;
    int totalOption = 0;
    Handle<Button> changeBuffBtn;
    Handle<Button> infoBtn;
    Handle<Object> changeBuffUI;
};
