/*
 * Finds functions in modules loaded on demand. ModuleFunction gets the module from Load, which
 * remembers each outcome by name, and then looks up the symbol.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <string>

#include "guimodule.h"
#include "programfolder.h"

namespace {

struct Loaded {
    void *module = nullptr;
    std::string error;
};

Loaded &Load(const char *Name) {
    static std::map<std::string, Loaded> modules;
    Loaded &loaded = modules[Name];
    // A recorded error also ends the search for good: a module that failed once is not tried
    // again.
    if (loaded.module == nullptr && loaded.error.empty()) {
        // Beside the program in its build folder; installed, in its own
        // folder of the library tree.
        const std::string folder = ProgramFolder();
        for (const std::string &place :
             {folder + "/" + Name, folder + "/../lib/iso8859-2-table/modules/" + Name}) {
            if (access(place.c_str(), F_OK) == 0) {
                loaded.module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
                if (loaded.module == nullptr) {
                    loaded.error = dlerror();
                }
                // The first file that exists settles it, even if it fails to load, so its own
                // error is reported and not "is missing".
                break;
            }
        }
        if (loaded.module == nullptr && loaded.error.empty()) {
            loaded.error = std::string(Name) + " is missing";
        }
    }
    // Map entries stay where they are when others are added, so this reference and the error text
    // handed to callers remain valid.
    return loaded;
}

}  // namespace

void *ModuleFunction(const char *Module, const char *Name, const char **Error) {
    Loaded &loaded = Load(Module);
    *Error = loaded.error.c_str();
    if (loaded.module == nullptr) {
        return nullptr;
    }
    void *function = dlsym(loaded.module, Name);
    if (function == nullptr) {
        *Error = dlerror();
    }
    return function;
}

void *GuiFunction(const char *Name, const char **Error) {
    return ModuleFunction(GuiModule, Name, Error);
}
