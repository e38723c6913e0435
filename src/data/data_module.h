#pragma once
// The data module of the A 131 calculation: the current record and the defaults record.
#include <string>

#include "data/record.h"

namespace tolvar {

class TDataModul {
public:
    TData Data{};
    TData DataTpl{};
    // Full name of the defaults file, remembered for writing it back.
    std::string DataTplFile;
    // True while Data holds changes that are not saved.
    bool DataChanges = false;

    // Builds DataTpl from the built-in defaults overlaid by the defaults file `templateFile`,
    // and makes a copy of it, dated today, the current record.
    void InitData(const std::string& templateFile);

    // Overlays DataTpl with the first bytes of `fileName`, as many as the file holds up to one
    // record. A missing or unreadable file, or an empty name, changes nothing.
    void ReadDataTpl(const std::string& fileName);

    // Gives the load cases of Data their fixed names and descriptions.
    void InitLoadCaseNames();
};

}  // namespace tolvar
