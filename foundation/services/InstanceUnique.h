#pragma once
// Whether another instance of the program already runs for this user, and
// bringing that instance forward when it does.
//
// The mark is an advisory lock (flock) on a file named after the instance in
// the user's runtime folder. The kernel drops the lock when its process ends,
// even by a crash, so a dead instance never blocks the next start. The lock
// belongs to the open file: the first instance keeps the file open for the
// rest of the run, and any later call, in another process or in the same
// one, finds it taken.

#include <functional>
#include <string>

namespace vt {

// Tells the running instance to come forward: the window class sought and
// the window title (empty when the class alone names the window). Installed
// by the application; nothing happens until then.
using TActivationAutreInstance = std::function<void(const std::string& classe, const std::string& titre)>;
TActivationAutreInstance InstallerActivationAutreInstance(TActivationAutreInstance activation);

// False for the first instance, which keeps the mark. True when another
// instance holds it (that instance is asked to come forward) or when the
// mark cannot be opened for this user (nothing is activated then). An empty
// name stands for the program's file name; an empty class for
// "TApplication", the window then being sought by the program's name too.
// Names are cut to 254 bytes; characters that cannot stand in a file name
// become "_".
bool AutreInstanceActive(const std::string& nomSemaphore, const std::string& nomClasse);

// The folder of the marks: $XDG_RUNTIME_DIR when it names a folder, else a
// folder of this user's own under the temporary folder.
std::string DossierMarquesInstance();

}  // namespace vt
