/*
 * Opens repair windows through one function pointer, set beforehand by UseRepairWindowOpener or
 * looked up in the repair module by the first call that finds it null.
 */
#include "window/repairwindows.h"

namespace {

RepairWindowOpener *opener = nullptr;

}  // namespace

void UseRepairWindowOpener(RepairWindowOpener *Opener) {
    opener = Opener;
}

QWidget *OpenRepairWindow(const QString &Path, const QString &Text, const QString &Name,
                          QString *Error) {
    if (opener == nullptr) {
        const char *missing = nullptr;
        opener = reinterpret_cast<RepairWindowOpener *>(
            ModuleFunction(RepairModule, "IsoOpenRepairWindow", &missing));
        // The pointer stays null after a failed lookup, so the next call tries again.
        if (opener == nullptr) {
            *Error = QString::fromLocal8Bit(missing);
            return nullptr;
        }
    }
    return opener(&Path, &Text, &Name);
}
