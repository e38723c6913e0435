#pragma once
// The aerator catalogue ("diffair.csv" in the template folder): diffusers with three operating
// points each, the reference size of one aerator and the two power laws (specific oxygen
// transfer and pressure loss over the specific air flow) derived from them, the catalogue as
// the session holds and edits it, and the choice of an aerator, which copies its data into
// the aeration record.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/record.h"
#include "platform/data_set.h"

namespace tolvar {

inline constexpr std::string_view AeratorCatalogueFileName = "diffair.csv";

// Field names of the catalogue.
namespace aerator {
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view HID = "HID";
inline constexpr std::string_view BEZ = "BEZ";
inline constexpr std::string_view BAUFORM = "BAUFORM";
inline constexpr std::string_view MATERIAL = "MATERIAL";
inline constexpr std::string_view Lbel = "Lbel";
inline constexpr std::string_view Bbel = "Bbel";
inline constexpr std::string_view Dbel = "Dbel";
inline constexpr std::string_view qMAX = "qMAX";
inline constexpr std::string_view ssotrMAX = "ssotrMAX";
inline constexpr std::string_view dpMAX = "dpMAX";
inline constexpr std::string_view qMITTEL = "qMITTEL";
inline constexpr std::string_view ssotrMITTEL = "ssotrMITTEL";
inline constexpr std::string_view dpMITTEL = "dpMITTEL";
inline constexpr std::string_view qMIN = "qMIN";
inline constexpr std::string_view ssotrMIN = "ssotrMIN";
inline constexpr std::string_view dpMIN = "dpMIN";
inline constexpr std::string_view fBel = "fBel";
inline constexpr std::string_view d0 = "d0";
inline constexpr std::string_view d1 = "d1";
inline constexpr std::string_view d2 = "d2";
inline constexpr std::string_view e0 = "e0";
inline constexpr std::string_view e1 = "e1";
inline constexpr std::string_view e2 = "e2";

// The dimensions of an aerator, in mm.
inline constexpr std::string_view DimensionFields[] = {Lbel, Bbel, Dbel};
// The operating points, largest load first; each as air flow, transfer, pressure loss.
inline constexpr std::string_view PointFields[] = {qMAX,    ssotrMAX,    dpMAX,
                                                   qMITTEL, ssotrMITTEL, dpMITTEL,
                                                   qMIN,    ssotrMIN,    dpMIN};
}  // namespace aerator

// What the specific air flow of a type is related to: one aerator, a metre of its length, or
// a square metre of its area.
enum class TAeratorSize { Piece, Length, Area };

struct TAeratorType {
    std::string_view Name;  // the BAUFORM text
    // Which of aerator::DimensionFields the type has.
    std::array<bool, 3> Dimensions;
    std::string_view AirFlowUnit;
    TAeratorSize Size;
};

// The aerator types in the order of the type list; the position is the type's index.
std::span<const TAeratorType> AeratorTypes();
// Position of `bauform` in the type list (exact text), nothing for any other text.
std::optional<int> AeratorTypeIndex(std::string_view bauform);

// Reference size of one aerator: metres of a tube or hose, square metres of a panel or strip
// (dimensions in mm), 1 for a disc, a plate and an unknown type.
double AeratorReferenceSize(std::string_view bauform, double lengthMm, double widthMm,
                            double diameterMm);

// y = Factor · q^Exponent.
struct TPowerLaw {
    double Factor = 0;
    double Exponent = 0;
};

struct TFitPoint {
    double q = 0;
    double y = 0;
};

// Weighted least squares of ln y over ln q with the weights y²; points with q or y of 0 or
// less do not take part. Nothing when fewer than two different air flows remain or the
// result is not finite.
std::optional<TPowerLaw> FitPowerLaw(std::span<const TFitPoint> points);

// All fields of the catalogue table: the stored ones in file order, then the calculated ones.
std::span<const TFieldDef> AeratorCatalogueFields();
// The stored fields only: what the file holds.
std::span<const TFieldDef> AeratorStoredFields();

// Computes the calculated fields of the current row from its stored ones: fBel, and the laws
// over the mean and the largest load (d0, d1 and e0, e1; d2, e2 are 0). A law that cannot be
// fitted has factor and exponent 0, so the aerators transfer nothing and lose no pressure.
void CalcAeratorFields(TDataSet& dB);
// The same for every row; the cursor stays.
void CalcAllAeratorFields(TDataSet& dB);

// Replaces the rows of `dB` with those of the catalogue file and computes their fields. A file
// that cannot be read, is damaged or is no aerator catalogue leaves the table empty; the
// answer is then the German message.
std::optional<std::string> LoadAeratorCatalogue(TDataSet& dB, const std::string& path);
// Writes the stored fields of every row through a temporary file; the German message naming
// the file and why, when it could not be written (WriteFileSafely).
std::optional<std::string> SaveAeratorCatalogue(const TDataSet& dB, const std::string& path);

// One aerator as its form shows it.
struct TAeratorEntry {
    std::string Designation;  // BEZ
    // Position in AeratorTypes(); nothing for a type the list does not know, which an entry
    // posted without a type keeps.
    std::optional<int> Type;
    std::array<double, 3> Dimensions{};  // aerator::DimensionFields
    std::array<double, 9> Points{};      // aerator::PointFields
};

// The catalogue of a session: the table dB read from the catalogue file, the user's edits of
// it, and writing it back when its window closes. Only a catalogue that was read, or one
// changed since, is written, so a damaged or missing file stays as it was until the user
// enters something.
class TAeratorCatalogue {
public:
    TAeratorCatalogue();
    TAeratorCatalogue(const TAeratorCatalogue&) = delete;
    TAeratorCatalogue& operator=(const TAeratorCatalogue&) = delete;

    // The table; its cursor is the aerator the window shows.
    TDataSet& Table() { return dB; }
    const TDataSet& Table() const { return dB; }
    const std::string& FileName() const { return FFileName; }

    // Replaces the table with the file's aerators; the German message when the file is
    // missing or could not be used, and the table is then empty.
    std::optional<std::string> Read(const std::string& fileName);
    // The message of the last read, once: the window tells it when it is next shown.
    std::optional<std::string> TakeReadMessage();

    // The aerator at the cursor; nothing when the table is empty.
    std::optional<TAeratorEntry> Current() const;
    // Stores `entry` in the aerator at the cursor and computes its fields; nothing happens
    // while the table is empty.
    void Post(const TAeratorEntry& entry);
    // A new, empty aerator after the last one, at the cursor.
    void Insert();
    // Deletes the aerator at the cursor.
    void Delete();

    bool WriteOnClose() const { return FWriteOnClose; }
    // The window closes: writes the table when it was read or changed. Throws EUserError when
    // the file could not be written.
    void Close() const;

private:
    TDataSet dB;
    std::string FFileName;
    std::optional<std::string> FReadMessage;
    bool FWriteOnClose = false;
};

// Copies catalogue row `row` (0-based) into the aeration record: BelForm, BelName, lBel (1 for
// a reference size of 0 or less), the laws and the operating points. An empty catalogue copies
// nothing but BelForm; a position beyond the end copies the last row.
void ChooseAerator(TAData& a, const TDataSet& dB, int row);

// The catalogue row of the chosen aerator: BelForm where that row carries the name BelName,
// otherwise the first row of that name. Nothing when the catalogue has no such name.
std::optional<int> ChosenAeratorRow(const TAData& a, const TDataSet& dB);

}  // namespace tolvar
