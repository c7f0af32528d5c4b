#pragma once

#include "config/config_asset.h"

// An asset with a saved part. StartUp begins every one in SOContainer once the save is read, and ends it with the run.
struct BaseAutoInvokeSO : ConfigAsset {
    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;
};
