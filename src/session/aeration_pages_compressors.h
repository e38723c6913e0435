#pragma once
// The compressors of the aeration pages: the list of the catalogue with each compressor's air
// volume at the plant's conditions, and adding, deleting and editing selected compressors.
#include <span>
#include <string>
#include <string_view>

namespace tolvar {

class TDataSet;
struct TData;

// The plant's conditions that the compressor list computes its air volumes for.
struct TListConditions {
    double Ta = 20;    // °C
    double Pa = 1013;  // hPa
    double rF = 50;    // %
    double dP = 500;   // hPa
    // No air pressure was given; Pa is the standard pressure that the air balance takes then.
    bool PressureMissing = false;
};

// The conditions of the aeration data: intake temperature, air pressure and humidity, and
// the working pressure difference. The air pressure is that of the aeration load case with
// the highest requirement; where that case has none, or the aeration has none yet, it is
// missing and the list takes 1013.25 hPa, as the air balance does.
TListConditions ListConditions(const TData& data);
// What the list tells the user about its conditions: that the air pressure is missing, and
// where it is entered; empty while it is given.
std::string ListConditionsHint(const TListConditions& conditions);

// The air volume `Q` of every catalogue row at its largest speed, as dry air at 0 °C and
// 1013.25 hPa, against a pressure difference 10 hPa above `dP`; the cursor stays.
void RefreshCompressorList(TDataSet& catalogue, const TListConditions& conditions);

// Appends the catalogue's current row to the selected compressors: every field of the
// selected table takes the catalogue's value of the field of that name (case aside, a value
// its field cannot take is left out); the compressor starts at its largest speed with
// efficiencies 0.95 (motor) and 1 (converter). Opens the table when it is closed.
void AddSelectedCompressor(TDataSet& selected, const TDataSet& catalogue);
// Deletes the current row, if any; opens the table when it is closed.
void DeleteSelectedCompressor(TDataSet& selected);
// Row `row` of the list (from 0; below 0 the first, beyond the end the last) becomes the
// current one; opens the table when it is closed. False when there are none.
bool SelectCompressorRow(TDataSet& selected, int row);
// Editing and deleting are offered while there are selected compressors.
bool CompressorsSelected(const TDataSet& selected);

// The columns of the selected compressors' list: field and title.
struct TCompressorColumn {
    std::string_view Field;
    std::string_view Title;
};
std::span<const TCompressorColumn> SelectedCompressorColumns();

// Speed and efficiencies of the current selected compressor.
struct TCompressorSettings {
    double n = 0;
    double EtaMot = 0;
    double EtaFU = 0;
    bool operator==(const TCompressorSettings&) const = default;
};
TCompressorSettings CompressorSettings(const TDataSet& selected);
void SetCompressorSettings(TDataSet& selected, const TCompressorSettings& settings);
// "Bereich:" with the speed range, each bound right-aligned in five characters.
std::string SpeedRangeHint(const TDataSet& selected);

}  // namespace tolvar
