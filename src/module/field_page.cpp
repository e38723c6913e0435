/*
 * Builds one input row per field specification and passes each row's confirmed value to the host.
 * The constructor makes the rows. Fill sets limits and then values from the host's data and load
 * case, and RefreshLimits sets only the limits. When a row's TEditFloat confirms, Store passes its
 * confirmed number and the row's specification to the host's StoreField.
 */
#include "module/field_page.h"

#include "module/edit_float.h"
#include "module/guard.h"
#include "module/qt_string.h"
#include "module/var_frame.h"

namespace tolvar {
namespace {

TVarFrame* NewRow(QWidget* parent, const TFieldSpec& spec)
{
    // A specification with a hint gets a TVarFrame3, whose limits also carry a hint text.
    // ApplyLimits tells the two kinds apart again with qobject_cast.
    TVarFrame* frame = spec.WithHint ? static_cast<TVarFrame*>(new TVarFrame3(parent))
                                     : static_cast<TVarFrame*>(new TVarFrame2(parent));
    frame->setObjectName(ToQString(spec.Name));
    frame->SetBezeichnung(ToQString(spec.Caption));
    frame->SetEinheit(ToQString(spec.Unit));
    frame->SetPrompt(ToQString(spec.Prompt));
    frame->Edit->SetHideMissing(spec.HideMissing);
    frame->Edit->SetValueMissing(spec.Missing);
    return frame;
}

void ApplyLimits(TVarFrame* frame, const TFieldSpec& spec, const TFieldLimits& limits)
{
    if (auto* withHint = qobject_cast<TVarFrame3*>(frame))
        withHint->SetLimits(ToQString(limits.Hint), limits.Min, limits.Lo, limits.Hi, limits.Max,
                            spec.Decimals);
    else
        frame->Edit->SetLimits(limits.Min, limits.Lo, limits.Hi, limits.Max, spec.Decimals);
}

}  // namespace

TFieldRows::TFieldRows(QWidget* parent, std::span<const TFieldSpec> specs, TFieldHost& host)
    : QObject(parent), FSpecs(specs), FHost(host)
{
    for (std::size_t row = 0; row < FSpecs.size(); ++row) {
        TVarFrame* frame = NewRow(parent, FSpecs[row]);
        // Each connection captures its own row index, so a confirmation stores the value for its
        // own specification.
        ConnectGuarded(frame->Edit, &TEditFloat::OnValidate, this, [this, row] { Store(row); });
        FFrames.push_back(frame);
    }
}

void TFieldRows::Fill()
{
    RefreshLimits();
    const TData& data = FHost.FieldData();
    const int loadCase = FHost.FieldLoadCase();
    for (std::size_t row = 0; row < FSpecs.size(); ++row)
        FFrames[row]->SetValue(ShownValue(FSpecs[row], data, loadCase));
}

void TFieldRows::RefreshLimits()
{
    const TData& data = FHost.FieldData();
    const int loadCase = FHost.FieldLoadCase();
    for (std::size_t row = 0; row < FSpecs.size(); ++row)
        ApplyLimits(FFrames[row], FSpecs[row], LimitsFor(FSpecs[row], data, loadCase));
}

TVarFrame* TFieldRows::Frame(std::string_view name) const
{
    // Compares the specification's Name, which NewRow also gives the frame as its object name. The
    // first match wins.
    for (std::size_t row = 0; row < FSpecs.size(); ++row)
        if (FSpecs[row].Name == name) return FFrames[row];
    return nullptr;
}

void TFieldRows::Store(std::size_t row)
{
    // Stores Value(), the last confirmed number converted to double, not the text still being
    // typed.
    FHost.StoreField(FSpecs[row], static_cast<double>(FFrames[row]->Edit->Value()));
}

}  // namespace tolvar
