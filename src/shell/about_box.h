#pragma once
// The about box: program name, version and purpose, the maker's notice and home page, and
// whether a newer version is available. The box claims an answer only when the update
// descriptor was read; without an address, or when the server fails or is silent, it says
// nothing either way and offers no update.
#include <chrono>
#include <string>
#include <string_view>

#include <QDialog>

class QLabel;
class QNetworkAccessManager;
class QPushButton;

namespace tolvar {

class TUpdateCheck;

struct TAboutSettings {
    std::string VersionText;
    // Empty: no link.
    std::string Homepage;
    // The update descriptor's address; empty: no check.
    std::string UpdateDescriptor;
    std::chrono::milliseconds UpdateTimeout{5000};
};

// Section and keys of the settings file that name the addresses.
inline constexpr std::string_view InternetSection = "Internet";
inline constexpr std::string_view HomepageKey = "Homepage";
inline constexpr std::string_view UpdateKey = "Update";

// The addresses from the settings file, with the version line for the module file's version.
TAboutSettings ReadAboutSettings(const std::string& iniFileName, std::string_view moduleVersion);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // `network` answers the update check; without one the box makes its own.
    explicit TAboutBox(const TAboutSettings& settings, QWidget* parent = nullptr,
                       QNetworkAccessManager* network = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* Rights;
    QLabel* HomepageLabel;
    QLabel* Label1;
    QPushButton* btnUpdate;
    QPushButton* btnOK;
    TUpdateCheck* Check;

private:
    void UpdateAnswered();
    void btnUpdateClick();
};

}  // namespace tolvar
