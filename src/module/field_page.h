#pragma once
// Input rows made from a table of field specifications: one TVarFrame2/TVarFrame3 per field,
// filled from the record, handing each confirmed value to their host to store.
#include <span>
#include <string_view>
#include <vector>

#include <QObject>

#include "session/field_spec.h"

class QWidget;

namespace tolvar {

class TVarFrame;

// Where the rows read, and who stores a confirmed value. The A 131 dialog is one (its
// working copy, the shown load case, then InputChanged); the operating-data frame is another
// (its session state's Store).
class TFieldHost {
public:
    virtual TData& FieldData() = 0;
    virtual int FieldLoadCase() const = 0;
    // A confirmed value as the row shows it: stored, with what follows an input there.
    virtual void StoreField(const TFieldSpec& spec, double shown) = 0;

protected:
    ~TFieldHost() = default;
};

class TFieldRows : public QObject {
    Q_OBJECT

public:
    // Makes one row per field entry as children of `parent` (not laid out: see Frames). The
    // entries must outlive the rows; static tables do.
    TFieldRows(QWidget* parent, std::span<const TFieldSpec> specs, TFieldHost& host);

    // Shows the record's values and the limits for the host's load case. Reports no value.
    void Fill();
    // Only the limits, for a record that a recalculation changed: the texts stay as typed.
    void RefreshLimits();

    // The rows in table order, for the page's layout.
    const std::vector<TVarFrame*>& Frames() const { return FFrames; }
    // The row of that object name, or nullptr.
    TVarFrame* Frame(std::string_view name) const;

private:
    void Store(std::size_t row);

    std::span<const TFieldSpec> FSpecs;
    TFieldHost& FHost;
    std::vector<TVarFrame*> FFrames;
};

}  // namespace tolvar
