// Times of sunrise and sunset on a calendar date at a place, from a
// low-precision solar position of its own.
#pragma once

// Rise and set in hours after local midnight of the date (local time = UT +
// zone hours); -1 for an event that does not happen within those 24 hours.
// Latitude north positive; longitude east positive (west may come as
// 360 - x). The Sun's upper limb with refraction: 50' below the horizon.
void Sun_Rise_Set(int day, int month, int year, double zone, double latitude, double longitude,
                  double& rise, double& set);
