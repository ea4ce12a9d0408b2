#pragma once
// Fills the protection dialog's port for courses: the users and user groups
// of the current profile, the course table and its grants, the services.

namespace vt {

void InstallerProtection();

}  // namespace vt
