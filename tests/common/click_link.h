#pragma once
// A click on a link of an HTML view, found by its text, as the mouse does it.
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace tolvar::test {

inline void ClickLink(QTextBrowser& view, const QString& text)
{
    const QTextCursor found = view.document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside = found;
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = view.cursorRect(inside).center();
    ASSERT_FALSE(view.anchorAt(at).isEmpty()) << text.toStdString();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
}

}  // namespace tolvar::test
