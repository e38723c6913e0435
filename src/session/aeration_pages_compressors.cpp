/*
 * Prepares the compressor lists of the aeration pages. It derives the plant's conditions from the
 * record, recomputes each catalogue row's air volume for them, and copies, deletes and edits rows
 * of the selected-compressors table. The functions work on the data set's current row or restore
 * it, and those that change the selected table open it first when it is closed.
 */
#include "session/aeration_pages_compressors.h"

#include <algorithm>
#include <stdexcept>

#include "data/aeration.h"
#include "data/checked_math.h"
#include "data/physics.h"
#include "data/record.h"
#include "platform/data_set.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "data/compressor_tables.h"

namespace tolvar {
namespace {

constexpr TCompressorColumn SelectedColumns[] = {
    {blowers::Hersteller, texts::aerators::ColumnManufacturer},
    {blowers::Typ, texts::aerators::ColumnType},
    {blowers::QLV, texts::aerators::ColumnQ},
};

// The starting efficiencies given to every newly added compressor.
constexpr double MotorEfficiency = 0.95;
constexpr double ConverterEfficiency = 1.0;

void CopyValue(TField& to, const TField& from, std::size_t row)
{
    // A null catalogue value leaves the field as Append created it.
    if (from.IsNullAt(row)) return;
    try {
        // Numbers pass as floats; any other pair goes through text, and a numeric field that
        // refuses the text stays empty.
        if (to.IsNumeric() && from.IsNumeric())
            to.SetAsFloat(from.AsFloatAt(row));
        else
            to.SetAsString(from.AsStringAt(row));
    } catch (const std::invalid_argument&) {
        // A text of the catalogue that is no number leaves the field empty.
    }
}

void OpenWhenClosed(TDataSet& table)
{
    if (!table.Active()) table.Open();
}

std::string Bound(const TDataSet& selected, std::string_view field)
{
    return FormatFixed(selected.FieldByName(field).AsFloat(), 5, 0);
}

}  // namespace

TListConditions ListConditions(const TData& data)
{
    const TAData& a = data.A;
    const TLoadCase* highest = HighestRequirementCase(data);
    // Only a.Pa is used as the pressure; the highest case's Pamb only marks it missing when it is
    // not positive, and without such a case only a.Pa counts.
    const bool missing = a.Pa <= 0 || (highest && highest->Pamb <= 0);
    return {a.Ta, missing ? StandardPressure : a.Pa, a.rF, a.dP, missing};
}

std::string ListConditionsHint(const TListConditions& conditions)
{
    if (!conditions.PressureMissing) return {};
    // Fills the message with StandardPressure, with two decimals and no padding.
    return FormatText(texts::aerators::AirPressureMissing, {FormatFixed(StandardPressure, 0, 2)});
}

void RefreshCompressorList(TDataSet& catalogue, const TListConditions& c)
{
    if (catalogue.IsEmpty() || catalogue.FindField(blowers::Q) == nullptr) return;
    const std::size_t current = catalogue.RecNo();
    // Converts dry intake air to the standard state: (Ta + ZeroCelsius)/ZeroCelsius times
    // StandardPressure, over the dry-air share of Pa. With rF 0 and Pa equal to StandardPressure
    // only the temperature ratio is left, so warmer air gives a smaller standard volume.
    const Real toStandard = Div((Real(c.Ta) + ZeroCelsius) / ZeroCelsius * StandardPressure,
                                Real(c.Pa) - Real(VapourPressure(c.Ta)) * c.rF / 100);
    for (catalogue.First(); !catalogue.Eof(); catalogue.Next()) {
        // Each row's flow at nmax against dP plus 10 hPa, with humidity as a fraction, scaled by
        // 60 before the conversion.
        const Real Q = 60 * Real(BlowerFlow(catalogue.FieldByName(blowers::Q0).AsFloat(),
                                            catalogue.FieldByName(blowers::Qv100).AsFloat(),
                                            c.dP + 10, c.Pa, c.Ta, c.rF / 100,
                                            catalogue.FieldByName(blowers::nmax).AsFloat()));
        catalogue.Edit();
        catalogue.FieldByName(blowers::Q).SetAsFloat(ToDouble(Div(Q, toStandard)));
        catalogue.Post();
    }
    // The loop moves the cursor over every row, so the original row is restored afterwards.
    catalogue.SetRecNo(current);
}

void AddSelectedCompressor(TDataSet& selected, const TDataSet& catalogue)
{
    OpenWhenClosed(selected);
    selected.Append();
    if (!catalogue.IsEmpty()) {
        // RecNo counts from 1, while the indexed field accessors count from 0.
        const std::size_t row = catalogue.RecNo() - 1;
        for (std::size_t i = 0; i < selected.FieldCount(); ++i) {
            TField& field = selected.Fields(i);
            if (const TField* source = catalogue.FindField(field.FieldName()))
                CopyValue(field, *source, row);
        }
    }
    // The speed comes from the new row's nmax as copied from the catalogue.
    selected.FieldByName(blowers::n).SetAsFloat(selected.FieldByName(blowers::nmax).AsFloat());
    selected.FieldByName(blowers::EtaMot).SetAsFloat(MotorEfficiency);
    selected.FieldByName(blowers::EtaFU).SetAsFloat(ConverterEfficiency);
    selected.Post();
}

void DeleteSelectedCompressor(TDataSet& selected)
{
    OpenWhenClosed(selected);
    if (!selected.IsEmpty()) selected.Delete();
}

bool SelectCompressorRow(TDataSet& selected, int row)
{
    OpenWhenClosed(selected);
    if (selected.IsEmpty()) return false;
    // Clamped to the first and last record: -3 gives record 1, and 10 with four records gives
    // record 4.
    const std::size_t number = static_cast<std::size_t>(std::max(row, 0)) + 1;
    selected.SetRecNo(std::min(number, selected.RecordCount()));
    return true;
}

std::span<const TCompressorColumn> SelectedCompressorColumns() { return SelectedColumns; }

bool CompressorsSelected(const TDataSet& selected) { return selected.RecordCount() > 0; }

TCompressorSettings CompressorSettings(const TDataSet& selected)
{
    return {selected.FieldByName(blowers::n).AsFloat(),
            selected.FieldByName(blowers::EtaMot).AsFloat(),
            selected.FieldByName(blowers::EtaFU).AsFloat()};
}

void SetCompressorSettings(TDataSet& selected, const TCompressorSettings& settings)
{
    selected.Edit();
    // The speed is stored as a whole number; the efficiencies are stored as given.
    selected.FieldByName(blowers::n).SetAsFloat(static_cast<double>(Round(settings.n)));
    selected.FieldByName(blowers::EtaMot).SetAsFloat(settings.EtaMot);
    selected.FieldByName(blowers::EtaFU).SetAsFloat(settings.EtaFU);
    selected.Post();
}

std::string SpeedRangeHint(const TDataSet& selected)
{
    // "nmin" is read from the current row, like nmax.
    return FormatText(texts::aerators::SpeedRange,
                      {Bound(selected, "nmin"), Bound(selected, blowers::nmax)});
}

}  // namespace tolvar
