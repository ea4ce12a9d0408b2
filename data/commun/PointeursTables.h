#pragma once
// The current record of every table of the application's base, kept around
// a walk that moves them (the week grids' searches, the export walks): each
// restore takes back the latest save, on the tables that are still there.
// The current user's visibility working tables (preferences, subjects,
// resources, students) live outside the base and are kept too.

namespace vt {

void SauverPointeursTables();
void RestaurerPointeursTables();

}  // namespace vt
