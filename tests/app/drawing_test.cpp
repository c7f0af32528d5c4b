#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "support/scenario.h"

using Drawing = Scenario;

// The home screen at rest still moves in places: its Play button pulses and its badges bob.
TEST_F(Drawing, TheHomeScreenRedrawnInPartsMatchesItDrawnWhole) {
    options.size = {540, 960};
    StartAtHome();
    for (const bool isApart : {false, true}) {
        Renderer& renderer = game->Draw().GetRenderer();
        if (isApart) renderer.KeepPictureApart();
        game->Draw();
        int framesInParts = 0;
        for (int frame = 0; frame < 20; ++frame) {
            game->Frame();
            game->Draw();
            if (renderer.RedrawnShare() == 0 || renderer.RedrawnShare() == 1) continue;
            ++framesInParts;
            const Bitmap inParts = renderer.ReadPixels();
            renderer.RedrawWhole();
            game->Draw();
            ASSERT_TRUE(inParts.pixels == renderer.ReadPixels().pixels)
                << "frame " << frame << (isApart ? " apart" : "");
        }
        EXPECT_GT(framesInParts, 10);
    }
}
