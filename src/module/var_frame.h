#pragma once
// Labelled input rows: a caption over a prompt, a float edit and a unit (TVarFrame2), and
// the same with a hint line under the caption (TVarFrame3). Captions, units and hints show
// the small HTML subset the pages use (<SUB>, <SUP>, <br>, <font>).
#include <QFrame>
#include <QString>

class QLabel;

namespace tolvar {

class TEditFloat;

class TVarFrame : public QFrame {
    Q_OBJECT

public:
    TEditFloat* const Edit;

    QString Bezeichnung() const;
    void SetBezeichnung(const QString& html);
    QString Prompt() const;
    void SetPrompt(const QString& text);
    QString Einheit() const;
    void SetEinheit(const QString& html);

    long double Value() const;
    void SetValue(long double value);

protected:
    // The hint line exists only where a frame asks for it.
    TVarFrame(QWidget* parent, bool withHint);

    QLabel* const FBezeichnung;
    QLabel* const FHinweis;
    QLabel* const FPrompt;
    QLabel* const FEinheit;
};

class TVarFrame2 : public TVarFrame {
    Q_OBJECT

public:
    explicit TVarFrame2(QWidget* parent = nullptr);
};

class TVarFrame3 : public TVarFrame {
    Q_OBJECT

public:
    explicit TVarFrame3(QWidget* parent = nullptr);

    QString Hinweis() const;
    void SetHinweis(const QString& html);
    void SetHinweisVisible(bool visible);

    // The edit's limits, rounded to `decimals`, and the hint line that states them.
    void SetLimits(const QString& text, long double min, long double lo, long double hi,
                   long double max, int decimals);
};

}  // namespace tolvar
