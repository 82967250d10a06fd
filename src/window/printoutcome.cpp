#include "window/printoutcome.h"

#include <cups/cups.h>
#include <dlfcn.h>

QString PrintSystemError() {
    // libcups is only in the process when Qt's CUPS support sent the job;
    // linking it would load it, and all it needs, at every start.
    void *cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr) {
        return {};
    }
    const auto lastError = reinterpret_cast<decltype(&cupsLastError)>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(cups, "cupsLastErrorString"));
    QString text;
    if (lastError != nullptr && lastErrorString != nullptr &&
        lastError() >= IPP_STATUS_ERROR_BAD_REQUEST) {
        text = QString::fromUtf8(lastErrorString());
    }
    dlclose(cups);
    return text;
}
