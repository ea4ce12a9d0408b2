#pragma once
// Whether the session may do what only an administrator may: what an import
// takes only from such a session (a teacher's password, an owner other than
// the importing user) follows it.

namespace vt {

// The logged-in user is in the users table and administers the current
// server profile (the supervisor always does); false when nobody is logged
// in.
bool UtilisateurCourantPrivilegie();

}  // namespace vt
