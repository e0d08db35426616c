#pragma once
// Another user of the machine in the tests. When the tests run as root, what a shop keeper
// without root's rights meets is tried as the user nobody, and the tests' own PostgreSQL server
// runs as nobody. The sources and the build folder may lie where only root may go (a clone in
// root's home folder), so what nobody runs or works in is put where nobody can reach it.

#include <QString>

namespace testsupport {

inline constexpr unsigned kNobody = 65534;

// True when a user who neither owns nor shares the group of the folders on the way may go
// through every one of them to path.
bool othersMayReach(const QString& path);

// A path of program that every user may run: program itself where others may reach it, or else
// a copy in a folder of the test's own (made once a run, removed at its end).
QString runnableByOthers(const QString& program);

}  // namespace testsupport
