// A module library as a third party would build one, for the tests of the library road. Its
// symbols of the module framework come from the program that loads it.
#include <cstring>
#include <string>

#include <QApplication>

#include "module/module_dialog.h"
#include "platform/data_set.h"

namespace {

class TTestModule : public tolvar::TMainDlg {
public:
    TTestModule() { DataSets = {&Set}; }
    // The commands received, each as "WORD:parameter;".
    std::string GetData(const std::string& aName) override
    {
        if (aName == "log") return Log;
        if (aName == "folders") return HomePath() + "|" + DataPath() + "|" + TemplPath();
        return "####";
    }

protected:
    bool RunCommand(tolvar::TModuleCommand command, const tolvar::TCommandArgs& args) override
    {
        Log += std::string(tolvar::CommandWords[static_cast<std::size_t>(command)]) + ":" + args.Text + ";";
        return true;
    }

private:
    tolvar::TDataSet Set{"dT"};
    std::string Log;
};

}  // namespace

extern "C" tolvar::TMainDlg* CreateModule(QApplication*) { return new TTestModule; }

extern "C" void ModuleCaption(unsigned char* result)
{
    const char caption[] = "Testmodul Ä";
    result[0] = static_cast<unsigned char>(std::strlen(caption));
    std::memcpy(result + 1, caption, std::strlen(caption));
}
