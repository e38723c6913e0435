#pragma once
// A registered calculation module: where it came from and the module object itself. The
// built-in module comes with a descriptor file (".MTX"), others as libraries (".so") that
// export `CreateModule` and `ModuleCaption` with C linkage.
#include <cstdint>
#include <memory>
#include <string>

class QApplication;
class QLibrary;

namespace tolvar {

class TMainDlg;

struct TModuleDescriptor {
    std::uintptr_t DLLHandle = 0;  // 0 for the built-in module
    std::string Path;              // folder of the descriptor file or library, with "/"
    std::string FileExt;
    std::int32_t Flags = 0;
    std::string Caption;
    std::string Version;
    TMainDlg* Dialog = nullptr;
    std::string ShortCut;          // file name upper-cased up to its first "."
    // Stays loaded until the program ends: the module's code lives in it.
    std::shared_ptr<QLibrary> Library;
};

// One entry of the module list: the caption and its descriptor.
struct TModuleEntry {
    std::string Caption;
    TModuleDescriptor Descriptor;
};

// The exports of a module library. `ModuleCaption` writes a length byte and at most 255
// characters (UTF-8) into the caller's buffer of 256 bytes.
using TCreateModule = TMainDlg* (*)(QApplication* application);
using TModuleCaptionFn = void (*)(unsigned char* result);
inline constexpr const char* CreateModuleExport = "CreateModule";
inline constexpr const char* ModuleCaptionExport = "ModuleCaption";

}  // namespace tolvar
