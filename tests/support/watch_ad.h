#pragma once

class Driver;

// Both expect that a video has just been asked for, and return once the game has its result and the screen back.
void WatchAd(Driver& driver);
void CloseAdEarly(Driver& driver);

bool IsAdShowing();
