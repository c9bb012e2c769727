#pragma once
// A folder of the test process's own for the files a test writes, under the system's
// temporary folder, removed with everything in it when the object goes. Tests of one file
// run in parallel processes, each with its own folder.
#include <string>

class TTempFolder {
  public:
    TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    ~TTempFolder();

    // The path of `name` inside the folder.
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  private:
    std::string folder_;
};

// The process's one folder, removed when the process ends normally.
inline const TTempFolder& ProcessTempFolder() {
    static const TTempFolder folder;
    return folder;
}
