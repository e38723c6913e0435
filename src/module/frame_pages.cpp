/*
 * Builds the dialog pages that carry a load-case frame. NewFramePage looks up the frame record for
 * a page index and, when there is one, makes a TFramePageView that embeds a TFrameLoad or a
 * TFrameBetr according to the record's kind; without a record it returns a plain TA131Page. On
 * Show the embedded frame becomes the dialog's message area and is set up from the dialog data,
 * the page's load case and its topics. Refresh shows the frame's message box only when topics were
 * shown. A load frame also gets a "≡" label that opens the page's menu, but only if the page info
 * lists menu entries.
 */
#include "module/frame_pages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/guard.h"
#include "module/load_frame_window.h"
#include "module/operating_frame_window.h"
#include "module/qt_string.h"
#include "resources/texts.h"
#include "session/a131_pages.h"
#include "session/load_frame_pages.h"

namespace tolvar {

namespace {

class TFramePageView : public TA131Page {
public:
    TFramePageView(TA131Dlg& dlg, int index, const TFramePage& frame)
        : TA131Page(dlg, index), FFrame(frame), FInfo(A131Pages().at(static_cast<std::size_t>(index)))
    {
        const QString name = ToQString(frame.Frame);
        // Exactly one of FLoad and FBetr is set here; Show and Refresh test FLoad and otherwise
        // use FBetr without a check.
        if (frame.Kind == TFrameKind::Load) {
            // The label is added before the frame, so it sits above it in the body.
            AddMenuLabel();
            FLoad = new TFrameLoad(dlg, name, this);
            Body()->addWidget(FLoad, 1);
        } else {
            FBetr = new TFrameBetr(dlg, name, this);
            Body()->addWidget(FBetr, 1);
        }
    }

    void Show() override
    {
        const std::uint8_t loadCase = static_cast<std::uint8_t>(FInfo.LoadCase);
        if (FLoad) {
            // Only a load frame is recorded as the dialog's AFrame; showing an operating frame
            // leaves AFrame as it was.
            Dlg.AFrame = FLoad;
            Dlg.SetMessageArea(FLoad->Msg());
            FLoad->Setup(&Dlg.DlgData(), loadCase, FFrame.Modifier, std::string(FInfo.Topics));
        } else {
            Dlg.SetMessageArea(FBetr->Msg());
            FBetr->Setup(&Dlg.DlgData(), loadCase, std::string(FInfo.Topics));
        }
    }

    // After entering the page the frame shows the dialog's topic lines for its case.
    void Refresh() override
    {
        // The message box is shown only when ShowPageTopics reports that it showed any topics.
        const bool any = ShowPageTopics();
        (FLoad ? FLoad->MsgBox() : FBetr->MsgBox())->setVisible(any);
    }

protected:
    // A left click on "≡" opens the page's menu as a right click does.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // FMenuLabel is set only when the menu has entries, so with no entries this never matches
        // and every event goes to the base class.
        if (watched == FMenuLabel && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            RunGuarded(this, [&] { PopupMenu(FMenuLabel->mapToGlobal(at)); });
            // Returning true consumes the release, so the label does nothing else with the click.
            return true;
        }
        return TA131Page::eventFilter(watched, event);
    }

private:
    // "≡" at the top right; a click with either button offers the page's menu.
    void AddMenuLabel()
    {
        auto* label = new QLabel(ToQString(texts::frames::PageMenu), this);
        // The name carries the load case, e.g. "HMenu3" for load case 3.
        label->setObjectName(QStringLiteral("HMenu%1").arg(FInfo.LoadCase));
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        label->setFont(font);
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        line->addWidget(label);
        Body()->addLayout(line);
        // With no menu entries the label is still shown but reacts to no click.
        if (FInfo.FrameMenu.empty()) return;
        FMenuLabel = label;
        label->installEventFilter(this);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        ConnectGuarded(label, &QLabel::customContextMenuRequested, this,
                       [this, label](const QPoint& at) { PopupMenu(label->mapToGlobal(at)); });
    }

    void PopupMenu(const QPoint& at)
    {
        // The menu lives on the stack: exec() blocks until an entry is chosen or the menu is
        // dismissed, and the menu is destroyed on return.
        QMenu menu(this);
        for (const TPageMenuEntry entry : FInfo.FrameMenu) menu.addAction(Dlg.MenuAction(entry));
        menu.exec(at);
    }

    // Both references must outlive the page: FFrame refers to the record from FindFramePage and
    // FInfo to an entry of A131Pages().
    const TFramePage& FFrame;
    const TA131PageInfo& FInfo;
    TFrameLoad* FLoad = nullptr;
    TFrameBetr* FBetr = nullptr;
    QLabel* FMenuLabel = nullptr;
};

}  // namespace

TA131Page* NewFramePage(TA131Dlg& dlg, int index)
{
    // A page index without a frame record gets a bare page with no frame.
    const TFramePage* frame = FindFramePage(index);
    if (!frame) return new TA131Page(dlg, index);
    return new TFramePageView(dlg, index, *frame);
}

}  // namespace tolvar
