#pragma once
// The one error type the program reports to its user: a German message, and for a fault in a
// template also the template file and line, so that whoever edits the template finds it.
#include <stdexcept>
#include <string>
#include <utility>

namespace tolvar {

class EUserError : public std::runtime_error {
public:
    explicit EUserError(const std::string& message, std::string file = {}, int line = 0)
        : std::runtime_error(message), FFile(std::move(file)), FLine(line) {}

    // Empty unless the fault lies in a file the user edits.
    const std::string& File() const { return FFile; }
    // 1-based; 0 when there is no file or no line.
    int Line() const { return FLine; }

private:
    std::string FFile;
    int FLine = 0;
};

}  // namespace tolvar
