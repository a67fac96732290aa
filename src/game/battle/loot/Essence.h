#pragma once

// The kind of essence that a boss gives, from 0: today's, or on a day without one any of the five.
int DrawEssenceKind();
