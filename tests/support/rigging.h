#pragma once

// Whatever the balance, that side wins with the units it spawns from now until the next restart.
void MakeAlliesWin();
// Also over allies that were made to win.
void MakeEnemiesWin();
