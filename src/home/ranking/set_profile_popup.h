/*
 * Declares the profile popup and its avatar options, which refer to each other: the popup keeps
 * handles to the options it creates, and each option keeps one back to report a press. The chosen
 * id lives in the popup alone.
 */
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/popup_ui.h"

class Image;
class SetProfilePopup;
class TextInput;

// One avatar to choose from.
class AvatarOption : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(int avatarId, SetProfilePopup& popup);
    void OnSelect(bool isSelect);

private:
    Handle<Object> border;
    Handle<Image> avt;
    Handle<Button> btn;
    int index = 0;
    Handle<SetProfilePopup> controller;
    // Kept so that a running change of size can be stopped before the next one starts.
    Tween scaling;
};

// Lets the player choose the name and the avatar that the ranking shows.
class SetProfilePopup : public PopupUI {
public:
    static void OnUpdatePointPlayer(bool isSuccess);

    void Declare(Fields& fields) override;
    void AvatarId(int id);

private:
    void OnCreate() override;
    void OnStart() override;
    void MarkOptions() const;
    void Next();
    void OnNameAnswered(bool accepted);
    void ShowSending(bool sending) const;

    Handle<TextInput> nameInput;
    Template<AvatarOption> avatarOptionTemplate;
    Handle<Object> avatarContainer;
    Handle<Button> nextBtn;
    Handle<Button> closeBtn;
    Handle<Object> loadingUI;
    std::string _currentName;
    // An index into the configured avatars. The first one is chosen until the player picks
    // another.
    int _avatarId = 0;
    // Filled in OnStart, with the option for avatar n at place n.
    std::vector<Handle<AvatarOption>> options;
};
