#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

// Maps progress in [0, 1] onto the curve, which starts at 0, ends at 1 and may overshoot between.
float Eased(Ease ease, float t);
