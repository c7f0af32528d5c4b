#pragma once

// Ends the run, and changes to the home screen behind the curtain.
void LeaveBattle();
