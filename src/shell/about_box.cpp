/*
 * Builds the about dialog from TAboutSettings and uses a TUpdateCheck to say whether a newer
 * version exists. ReadAboutSettings turns the settings file into those settings. The constructor
 * lays out the labels, connects the buttons and the check's Finished signal, and then starts the
 * check. When Finished arrives, UpdateAnswered writes the verdict into Label1 and may reveal
 * btnUpdate. A click on btnUpdate opens the download address the check kept.
 */
#include "shell/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/qt_string.h"
#include "platform/ini_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "shell/about_box_update.h"
#include "shell_core/about_box_descriptor.h"

namespace tolvar {
namespace {

namespace T = texts::about;

// The label wraps long text and belongs to parent, which deletes it with itself.
QLabel* NewLabel(QWidget* parent, std::string_view text)
{
    auto* label = new QLabel(ToQString(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TAboutSettings ReadAboutSettings(const std::string& iniFileName, std::string_view moduleVersion)
{
    // Keys missing from the file read as empty strings, which hide the home page link and skip the
    // update check. The timeout comes from a default-constructed TAboutSettings, so it is 5000 ms.
    const TIniFile ini(iniFileName);
    return {AboutVersionText(moduleVersion), ini.ReadString(InternetSection, HomepageKey, ""),
            ini.ReadString(InternetSection, UpdateKey, ""), TAboutSettings{}.UpdateTimeout};
}

TAboutBox::TAboutBox(const TAboutSettings& settings, QWidget* parent,
                     QNetworkAccessManager* network)
    : QDialog(parent),
      ProgramIcon(new QLabel(this)),
      ProductName(NewLabel(this, texts::data::ProgramName)),
      Version(NewLabel(this, settings.VersionText)),
      Comments(NewLabel(this, T::Comments)),
      Rights(NewLabel(this, T::Rights)),
      HomepageLabel(new QLabel(this)),
      Label1(NewLabel(this, "")),
      btnUpdate(new QPushButton(ToQString(T::UpdateButton), this)),
      btnOK(new QPushButton(ToQString(T::OkButton), this)),
      Check(new TUpdateCheck(this, network))
{
    setWindowTitle(ToQString(T::Caption));
    setObjectName("AboutBox");
    QIcon icon = QApplication::windowIcon();
    // Falls back to a style icon when the application sets no window icon.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ProgramIcon->setPixmap(icon.pixmap(48, 48));
    QFont large = ProductName->font();
    // Scales the inherited size, so a 9 pt label font becomes 16.2 pt.
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    ProductName->setFont(large);

    HomepageLabel->setVisible(!settings.Homepage.empty());
    if (!settings.Homepage.empty()) {
        // The escaped address fills both placeholders of the link text, once as the target and
        // once as the shown text.
        const QString address = ToQString(settings.Homepage).toHtmlEscaped();
        HomepageLabel->setText(ToQString(T::HomepageLink).arg(address, address));
        HomepageLabel->setOpenExternalLinks(true);
        HomepageLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    }

    // Stays hidden until an answer reports a newer version together with a download address.
    btnUpdate->setVisible(false);
    btnOK->setDefault(true);
    ConnectGuarded(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    ConnectGuarded(btnUpdate, &QPushButton::clicked, this, &TAboutBox::btnUpdateClick);
    // Connected before Start is called, so the answer of the check cannot pass unnoticed.
    ConnectGuarded(Check, &TUpdateCheck::Finished, this, &TAboutBox::UpdateAnswered);

    auto* text = new QVBoxLayout;
    for (QLabel* label : {ProductName, Version, Comments, Rights, HomepageLabel, Label1})
        text->addWidget(label);
    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(360);

    // A program version that does not parse is passed on as an empty list.
    const auto current = ParseVersion(ProgramVersionNumber());
    Check->Start(QUrl(ToQString(settings.UpdateDescriptor)), settings.UpdateTimeout,
                 current.value_or(std::vector<int>{}));
    // With an empty or invalid address, Start sends nothing, Running stays false and no Finished
    // follows, so this line stays blank for good.
    if (Check->Running()) Label1->setText(ToQString(T::Checking));
}

void TAboutBox::UpdateAnswered()
{
    const TUpdateAnswer answer = Check->Answer();
    // An unknown answer, after an error or an unreadable descriptor, clears the line and with it
    // the checking note.
    Label1->setText(answer == TUpdateAnswer::Newer     ? ToQString(T::NewerVersion)
                    : answer == TUpdateAnswer::Current ? ToQString(T::CurrentVersion)
                                                       : QString());
    // Both conditions are needed: a newer version without a download address gives the note but no
    // button.
    btnUpdate->setVisible(answer == TUpdateAnswer::Newer && !Check->Download().empty());
}

void TAboutBox::btnUpdateClick()
{
    // Hands the descriptor's download address to the desktop, which opens it with its default
    // handler.
    QDesktopServices::openUrl(QUrl(ToQString(Check->Download())));
}

}  // namespace tolvar
