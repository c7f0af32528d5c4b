#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class Button;
class Graphic;
class Image;
class Label;
class LayoutElement;

// Something with an "on" look and an "off" look.
class IChangeSelect {
public:
    // The value written last.
    virtual bool IsActive() const = 0;
    virtual void IsActive(bool value) = 0;
    virtual void ChangeView(bool value) = 0;

protected:
    ~IChangeSelect() = default;
};

class BaseChangeActiveView : public Component, public IChangeSelect {
public:
    bool IsActive() const override { return isActive; }
    void IsActive(bool value) override { ChangeView(value); }

protected:
    bool isActive = false;
};

// Shows each of its authored items in the one look or the other. Where an item lists two values, "on" comes first.
template <class Item>
class TwoStateView : public BaseChangeActiveView {
public:
    void Declare(Fields& fields) override { fields.Required("items", items); }
    void ChangeView(bool value) override {
        isActive = value;
        for (const Item& item : items) item.Show(value);
    }

private:
    std::vector<Item> items;
};

struct ObjectChangeActive {
    void Declare(Fields& fields);
    void Show(bool on) const;

    Handle<Object> obj;
    bool isActiveOnViewActive = true;
};

struct GraphicChangeColorInfo {
    void Declare(Fields& fields);
    void Show(bool on) const;

    Handle<Graphic> im;
    std::array<Color, 2> colors;
};

struct ImageChangeSpriteInfo {
    void Declare(Fields& fields);
    void Show(bool on) const;

    Handle<Image> im;
    std::array<Sprite, 2> sprites;
    bool isSetNativeSize = false;
};

struct TextChangeMessage {
    void Declare(Fields& fields);
    void Show(bool on) const;

    Handle<Label> text;
    std::array<std::string, 2> messages;
};

struct SizeChangeInfo {
    void Declare(Fields& fields);
    float SizeFor(bool on, float current) const;

    bool isNeedChange = false;
    float activeSize = 0;
    float disableSize = 0;
};

struct LayoutChangeSizeItem {
    void Declare(Fields& fields);
    void Show(bool on) const;

    Handle<LayoutElement> item;
    SizeChangeInfo widthChangeInfo;
    SizeChangeInfo heightChangeInfo;
};

using ChangeObjectsActive = TwoStateView<ObjectChangeActive>;
using ChangeGraphicColors = TwoStateView<GraphicChangeColorInfo>;
using ChangeImageSprites = TwoStateView<ImageChangeSpriteInfo>;
using ChangeTextMessage = TwoStateView<TextChangeMessage>;
using LayoutItemChangeSizeView = TwoStateView<LayoutChangeSizeItem>;

// Lets a template wire a button to two-state views, with no code: a click turns some off and then others on.
class ChangeViewOnClick : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void Switch() const;

    Handle<Button> button;
    std::vector<Handle<BaseChangeActiveView>> turnsOff;
    std::vector<Handle<BaseChangeActiveView>> turnsOn;
};
