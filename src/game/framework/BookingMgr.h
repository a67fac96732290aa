// Runs actions after a delay in game time, so they wait while the game is paused. Actions that fall due in the same
// frame run in the order booked. Whatever is still booked when the scene ends is dropped.
#pragma once

#include "game/framework/Singleton.h"

class BookingMgr : public Singleton<BookingMgr> {
public:
    // An action booked by another one is looked at from the next frame on, even without a delay.
    void Add(Completion<> action, float delay);
    int GetRemainActionCount() const;

private:
    struct Booking {
        Completion<> Run;
        double DueTime;
    };

    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<Booking> bookings;
    double timer = 0;
};
