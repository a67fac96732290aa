#pragma once

#include <string>
#include <vector>

class Driver;

// What a player would call a broken layout, on the screen as it stands.
namespace LayoutCheck {

// One line a fault: a control or a text that lies partly off the screen, two controls whose touch areas partly
// overlap, so that a tap near the edge of one lands on the other, or a text that shows partly over a touch area not
// its own, or under one that lies within its letters. A control inside another one, as a button on a card or anything
// on a dimmer, is nested rather than overlapping, and so is a text that lies whole inside a touch area. A text belongs
// to the control around it, or else to the one control of the smallest widget around it, as a badge beside an offer's
// icon; a text on a canvas without controls, as a toast, passes over the screen and counts not at all. Scrolled content
// counts only where its view shows it. A text that had to shrink below four fifths of its font size to fit its
// rectangle is a fault too: it reads as squeezed beside its neighbours; and so is a popup's title ribbon whose tails
// reach the sides of its window.
std::vector<std::string> Faults();
// The controls in play that move away from where a tap aimed at their middle would land, while the game runs that long.
std::vector<std::string> Moves(Driver& driver, float seconds);

} // namespace LayoutCheck

namespace Tour {

// Saves the frame as NAME_LANGUAGE_WxH.png, and then fails on any fault of its layout, or on a control that moves
// away within the next second. A picture that tests/play/tour/kept/pictures.txt names must be kept in that folder and
// look the same, within a tolerance; with LUMENTALE_RENEW_PICTURES=1 the new picture takes the kept one's place.
void Look(Driver& driver, const std::string& name);

} // namespace Tour
