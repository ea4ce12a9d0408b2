#pragma once
// Gives the resource units' ports (resource access, composition links,
// course visibility) their answers from the course relations: whether a
// resource has courses, the course links of a room, whether two resources
// have a course in common, the resources of a kind of the current course.
// Called at start, after the tables are registered.

namespace vt {

void InstallerPortsRelationsCours();

}  // namespace vt
