// The computation of the fast-body cycle program: the bodies it offers, the
// date under a click on the year graph, the test that the body is near its
// natal longitude on that date, and the exact return nearest to the click.
#pragma once

#include <array>
#include <string>

#include "cycle_graph.h"
#include "return_search.h"
#include "time_angles.h"

// The bodies of the list, in its order: Mercury, Venus, Mars, Ceres,
// Pallas, Juno, Vesta (point types).
inline constexpr std::array<int, 7> kCycleOneBodies = {3, 4, 5, 19, 20, 21, 22};
// The list's items.
extern const std::array<const char*, 7> Cycle_Body_Items;
// Mercury, Venus and Mars have texts for the report; the asteroids none.
bool Cycle_Body_Has_Texts(int body);

// A click counts when the body is within this many degrees of its natal
// longitude on the clicked date.
inline constexpr double kCycleOneClickOrb = 3.0;

// The date under a click at x on a graph `width` pixels wide for `year`:
// 1 January 00:00 plus round(F x 365.25) days, F the share of the plot
// width left of x (0 left of the plot). Round takes a half to the even side.
TCalendarMoment Click_Date(int x, int width, int year);

// Whether a body at `longitude` is near its natal longitude `natal`: the
// signed shorter difference, so 359.5 and 0.5 are one degree apart.
bool Click_Near_Natal(double natal, double longitude);

// The return of body `type` to `natal` nearest to the moment x: the
// crossings of the natal longitude are bracketed and bisected within a
// window about x that widens (10, 40, then 120 days each side) until one is
// found; the nearest is taken. A retrograde body crosses the same longitude
// three times: each crossing is found, the one nearest the click is given.
// The difference is taken reduced to (-180, 180], so 0 Aries is no special
// case. Not found (with the cause) when no crossing lies within 120 days
// or the ephemeris fails.
TReturnSearch Find_Cycle_Return(int type, double natal, double x);
