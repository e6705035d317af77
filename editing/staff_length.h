#pragma once
// The staff's length: the scroll range of the staff holds 72 bars, and grows for a score
// that reaches further (a long chord progression, a file that holds one), so that every bar
// can be scrolled into view and edited.

#include <cstdint>

namespace kv {

class MW;

constexpr int64_t kBarsInView = 6;         // whole bars of the visible staff
constexpr int64_t kStaffScrollRange = 9504;  // the scroll bar's design maximum: 72 bars in all
constexpr int64_t kLongestStaffBars = 999;   // what the staff grows to at the most

// Bars the staff holds now, from bar 0 at scroll 0.
int64_t StaffBars(const MW& w);
// Makes the staff hold at least `bars` bars (at most kLongestStaffBars); never shortens it.
void LengthenStaffTo(MW& w, int64_t bars);
// The design length again, or as long as the notes on it reach when they reach further.
void FitStaffToScore(MW& w);

}  // namespace kv
