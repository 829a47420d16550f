#pragma once

/// One tick of the 250 ms clock: the times of every item, the frame texts, the
/// alert states of every countdown and notification, then the countdowns' frames.
void Run_Clock_Tick();
