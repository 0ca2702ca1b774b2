#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "QuietOutput.h"

namespace platform {

void ProvideRuntimeFolder() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr) {
        return;
    }
    const uid_t user = geteuid();
    const passwd* const account = getpwuid(user);
    const char* const temp = std::getenv("TMPDIR");
    const std::string folder = std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") +
                               "/runtime-" +
                               (account != nullptr ? account->pw_name : std::to_string(user));
    mkdir(folder.c_str(), 0700);
    // Only a folder of our own that no one else can enter; anything else is
    // left to Qt, whose warning then means something.
    struct stat status {};
    if (lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == user &&
        (status.st_mode & 0777) == 0700) {
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
}

}  // namespace platform
