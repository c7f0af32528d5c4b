/*
 * Turns the channels of a set into joints on real objects and writes poses to them. Bind fills
 * `joints` and `channels` side by side, and Pose looks up each joint's curve through the latter. A
 * joint's value is relative to its rest for places, rotations and scales, and absolute for alpha
 * and active. BeginBlend keeps the last values, from which Pose then mixes towards the new clip.
 */
#include "engine/animation/rig.h"

#include "engine/animation/clip_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

using enum AnimatedProperty;

void Rig::Bind(const ClipSet& set, Object& root) {
    for (std::size_t i = 0; i < set.channels.size(); ++i) {
        const auto& [name, property, source] = set.channels[i];
        Object* object = name.empty() ? &root : root.Find(name);
        if (!object) source.Fail("expected an object called \"" + name + "\" below " + root.Path());
        if (property == alpha && !object->Get<Graphic>() && !object->Get<CanvasGroup>()) {
            source.Fail("expected a graphic or a canvas group on " + object->Path());
        }
        if (property == scale) joints.push_back({object, scaleX});
        joints.push_back({object, property == scale ? scaleY : property});
        // Gives the one or two joints just added this channel's index: an x channel followed by a
        // scale channel yields 0, 1, 1.
        channels.resize(joints.size(), i);
    }
}

void Rig::BeginBlend() {
    // Takes the value last posed, even halfway through a blend, so that a new blend starts without
    // a jump.
    for (Joint& joint : joints) joint.blendFrom = joint.value;
}

void Rig::Pose(const AnimationClip* clip, float time, float weight) {
    // As late as this, so that the size or place that its creator gave the object counts as its rest.
    if (!std::exchange(knowsRest, true)) {
        for (Joint& joint : joints) joint.NoteRest();
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        Joint& joint = joints[i];
        const Curve* curve = clip && clip->curves[channels[i]] ? &clip->curves[channels[i]].value() : nullptr;
        // A switch has no in-between, so it steps from key to key and ignores the blend weight.
        const bool isSwitch = joint.property == active;
        float value = joint.Neutral();
        if (curve) value = isSwitch ? curve->StepAt(time) : curve->At(time);
        if (weight < 1 && !isSwitch) {
            value = joint.property == rotation ? LerpAngle(joint.blendFrom, value, weight)
                                               : Lerp(joint.blendFrom, value, weight);
        }
        // Writes on change only, so while a value holds still other code may move the object
        // without being overridden. The handle is tested because the object may be gone.
        if (std::exchange(joint.value, value) != value && joint.object) joint.Write();
    }
}

float Rig::Joint::Neutral() const {
    if (property == alpha || property == active) return rest;
    return property == scaleX || property == scaleY ? 1 : 0;
}

void Rig::Joint::NoteRest() {
    if (!object) return;
    switch (property) {
        case x: rest = object->Position().x; break;
        case y: rest = object->Position().y; break;
        case rotation: rest = object->Rotation(); break;
        case scale:
        case scaleX: rest = object->Scale().x; break;
        case scaleY: rest = object->Scale().y; break;
        case alpha: rest = Opacity(*object); break;
        case active: rest = object->IsActiveSelf() ? 1 : 0; break;
    }
    // Needs `rest` to be set already, since for alpha and active the neutral value is the rest
    // itself.
    value = blendFrom = Neutral();
}

// Position and scale are set in pairs, so each case passes the other axis on as it is now. A rest
// x of 100 with value -20 gives 80; a rest scale of 2 with value 1.5 gives 3.
void Rig::Joint::Write() const {
    switch (property) {
        case x: return object->SetPosition({rest + value, object->Position().y});
        case y: return object->SetPosition({object->Position().x, rest + value});
        case rotation: return object->SetRotation(rest + value);
        case scale:
        case scaleX: return object->SetScale({rest * value, object->Scale().y});
        case scaleY: return object->SetScale({object->Scale().x, rest * value});
        case alpha: return SetOpacity(*object, std::clamp(value, 0.0f, 1.0f));
        case active: return object->SetActive(value != 0);
    }
}
