#pragma once

// Holds the game to the application's frame rate whatever the monitor's, because much of the game counts frames.
class FramePacer {
public:
    FramePacer();

    // Sleeps until the next frame is due and returns the seconds since the previous one.
    float WaitForNextFrame();

private:
    double previous, due;
};
