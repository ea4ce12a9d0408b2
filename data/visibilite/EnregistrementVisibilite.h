#pragma once

namespace vt {

// Joins the current user's visibility stores to the base's steps (made
// empty when the client's data are built or emptied) and to the tables that
// keep them up to date: a new subject, resource or student gets its entry
// from its owner's preference, a deleted one loses it, a new composition
// link takes its computed flag. Keeps the other entries of those ports.
void InstallerVisibilites();

}  // namespace vt
