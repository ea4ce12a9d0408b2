#pragma once
// The course, its family links, groupings, cursus and the sites join the
// product base by their data-object names, with the site parameters; the
// shell calls this once at start, before any base is made.

namespace vt {

void EnregistrerTablesCoursEtSites();

}  // namespace vt
