#include "gui/text/fontexpectation.h"

#include <sys/stat.h>
#include <unistd.h>

std::optional<TFileStamp> StampOf(const std::string& path) {
    struct stat s {};
    if (stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || access(path.c_str(), R_OK) != 0)
        return std::nullopt;
    return TFileStamp{static_cast<long long>(s.st_size),
                      s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec};
}
