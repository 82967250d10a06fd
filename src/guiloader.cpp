#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "guimodule.h"
#include "programfolder.h"

namespace {

constexpr const char *ModuleName = "libiso8859-2-table-gui.so";

void *Module(const char **Error) {
    static void *module = nullptr;
    static std::string error;
    if (module == nullptr && error.empty()) {
        // Beside the program in its build folder; installed, in its own
        // folder of the library tree.
        const std::string folder = ProgramFolder();
        for (const std::string &place :
             {folder + "/" + ModuleName,
              folder + "/../lib/iso8859-2-table/modules/" + ModuleName}) {
            if (access(place.c_str(), F_OK) == 0) {
                module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
                if (module == nullptr) {
                    error = dlerror();
                }
                break;
            }
        }
        if (module == nullptr && error.empty()) {
            error = std::string(ModuleName) + " is missing";
        }
    }
    *Error = error.c_str();
    return module;
}

}  // namespace

void *GuiFunction(const char *Name, const char **Error) {
    void *module = Module(Error);
    if (module == nullptr) {
        return nullptr;
    }
    void *function = dlsym(module, Name);
    if (function == nullptr) {
        *Error = dlerror();
    }
    return function;
}
