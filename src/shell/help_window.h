#pragma once
// The program's help window: the HTML help of the help folder, with back and forward, the
// start page and a search in the shown page. Links between help pages stay here; other
// links (web addresses) go to the handler the window is given. Asked for while a modal dialog
// is open, it opens beside that dialog and stays usable.
#include <functional>
#include <string>

#include <QUrl>
#include <QWidget>

class QAction;
class QLineEdit;
class QTextBrowser;

namespace tolvar {

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    // `helpFolder` ends with "/"; `openOutside` takes the links that lead out of the help. The
    // window belongs to `parent` whenever no modal dialog is open.
    THelpWindow(std::string helpFolder, std::function<void(const QUrl&)> openOutside,
                QWidget* parent = nullptr);

    // Shows the section ("kataloge.html#belueftung") and brings the window to the front.
    void ShowSection(const std::string& section);
    // The narrowest the window gets to open beside a modal dialog rather than over it.
    static constexpr int NarrowestBeside = 320;
    // Finds the next place of `text` in the shown page, from the start again after its end;
    // false when the page holds it nowhere.
    bool Find(const QString& text);

    QTextBrowser* const View;
    QAction* const Back;
    QAction* const Forward;
    QAction* const Home;
    QLineEdit* const FindText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Qt blocks every window but a modal dialog's own: while one is open the help window is
    // one of its windows, and when it closes the help goes back to its home window.
    void FollowModalDialog();
    void MoveTo(QWidget* host);
    void FollowLink(const QUrl& link);
    QUrl SectionUrl(const std::string& section) const;

    QWidget* const FHome;
    std::string FHelpFolder;
    std::function<void(const QUrl&)> FOpenOutside;
};

}  // namespace tolvar
