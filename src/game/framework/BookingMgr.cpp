/*
 * Keeps each action with its due time on a clock that adds up the frame times, and runs what is
 * due once a frame.
 */
#include "game/framework/BookingMgr.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"

#include <algorithm>

COMPONENT(BookingMgr, Component)

void BookingMgr::Add(Completion<> action, float delay) {
    bookings.push_back({action, timer + delay});
}

// Those that have run in this frame wait for the end of the frame to be removed.
int BookingMgr::GetRemainActionCount() const {
    return int(std::ranges::count_if(bookings, [](const Booking& booking) { return bool(booking.Run); }));
}

void BookingMgr::OnUpdate() {
    timer += Time::Delta;
    // The count is taken first so that actions booked during the pass wait a frame. The second
    // bound matters if an action causes the list to be cleared.
    const size_t count = bookings.size();
    for (size_t i = 0; i < count && i < bookings.size(); ++i) {
        if (bookings[i].DueTime > timer) continue;
        try {
            // The action is moved out before it runs, because it may book another and so relocate
            // the list. One that throws is not run again.
            std::exchange(bookings[i].Run, nullptr)();
        } catch (...) {
            Log::CaughtException("a booked action");
        }
    }
    std::erase_if(bookings, [](const Booking& booking) { return !booking.Run; });
}

void BookingMgr::OnDestroy() {
    Singleton::OnDestroy();
    bookings.clear();
}
