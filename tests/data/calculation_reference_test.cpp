// Two complete plants and two clarifiers of their own against values computed independently of
// this code (a separate script that follows the worksheet rules in plain double precision).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "data/calculation.h"
#include "reference_expectations.h"
#include "test_plants.h"

namespace tolvar {
namespace {

using plants::DesignPlant;
using plants::SmallPlant;
using plants::ZeroRecord;

using reference::ExpectClose;
using reference::TCaseExpectation;
using reference::TFieldExpectation;

// clang-format off
// ---- Design
const TCaseExpectation DesignCases[] = {
    {"SCSBdos", &TLoadCase::SCSBdos, {0.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0}},
    {"XTSzb", &TLoadCase::XTSzb, {281.24999999999994, 281.24999999999994, 281.24999999999994, 281.24999999999994, 281.24999999999994, 281.24999999999994, 271.3815789473684}},
    {"XTSizb", &TLoadCase::XTSizb, {56.24999999999999, 56.24999999999999, 56.24999999999999, 56.24999999999999, 56.24999999999999, 56.24999999999999, 54.27631578947368}},
    {"CCSBzb", &TLoadCase::CCSBzb, {600.0, 600.0, 600.0, 600.0, 600.0, 600.0, 578.9473684210526}},
    {"BDCSBzb", &TLoadCase::BDCSBzb, {6000.0, 6000.0, 7200.0, 6000.0, 5400.0, 4800.0, 5500.0}},
    {"TSBB", &TLoadCase::TSBB, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5}},
    {"fTempA", &TLoadCase::fTempA, {0.7452010577678914, 0.6125230519977177, 1.6325916171457429, 1.0, 1.0, 0.9066183136899365, 1.3419197269999998}},
    {"fTempH", &TLoadCase::fTempH, {0.8117375641285662, 0.7063599598746294, 1.4157087841976324, 1.0, 1.0, 0.9328358208955223, 1.2319252480000003}},
    {"TTS", &TLoadCase::TTS, {14.298510093881934, 13.937128980572007, 12.723411354516147, 14.64356170144985, 16.78489333702097, 19.027226928931142, 17.146339596057285}},
    {"TTSa", &TLoadCase::TTSa, {8.57910605632916, 9.059133837371805, 7.634046812709688, 8.786137020869909, 10.070936002212582, 11.416336157358685, 10.28780375763437}},
    {"PF", &TLoadCase::PF, {1.8779904291895773, 1.6299976900410647, 3.6610887442026034, 2.5809277498805354, 2.958337450649945, 3.0403887091787065, 4.055338250400571}},
    {"MH", &TLoadCase::MH, {15907.445385345956, 16538.81207650974, 14378.712953671842, 15022.882694876058, 14565.236375028726, 14351.533011822454, 13914.086103881715}},
    {"MX", &TLoadCase::MX, {0.0, 0.0, 0.0, 288.9756458604598, 0.0, 0.0, 0.0}},
    {"MI", &TLoadCase::MI, {19684.817517120024, 19255.788491744133, 21030.471004578038, 20095.6554358903, 20708.550179893915, 20820.74594396413, 21546.387934325816}},
    {"MP", &TLoadCase::MP, {1804.46179529243, 1765.1336946032036, 1927.8147451335044, 1842.1223592185963, 1898.3050060289215, 1908.5897328079368, 1975.1076595059528}},
    {"MF", &TLoadCase::MF, {1164.1689001886643, 1138.7959320020666, 1243.7514484732285, 1188.4660382055458, 1224.712907115433, 1231.348214714798, 961.4893591729851}},
    {"XCSBBM", &TLoadCase::XCSBBM, {104.00338717101125, 115.40452668814547, 76.08074287752571, 91.39258308680867, 80.48814981181171, 77.33356935446074, 65.19507873691161}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {41.10732256579776, 38.827094662370904, 46.691851424494864, 45.429483382638274, 45.81037003763767, 46.44128612910785, 46.6967737263019}},
    {"XCSBges", &TLoadCase::XCSBges, {253.11070973680899, 262.2316213505164, 230.7725943020206, 244.82206646944692, 234.29851984944935, 231.7748554835686, 216.10237877900298}},
    {"Uesd", &TLoadCase::Uesd, {2696.846968303821, 2776.6500725367387, 3032.2646243896265, 2624.914823163905, 2287.5810824116784, 2013.5470631852877, 2239.3742315541026}},
    {"XPBM", &TLoadCase::XPBM, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.8947368421052633}},
    {"XPBIOP", &TLoadCase::XPBIOP, {4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.052631578947368}},
    {"XPF", &TLoadCase::XPF, {1.1999999999999997, 1.1999999999999997, 1.1999999999999997, 1.1999999999999997, 1.1999999999999997, 1.1999999999999997, 0.8736842105263151}},
    {"FM", &TLoadCase::FM, {3.251612903225806, 3.251612903225806, 3.251612903225806, 3.251612903225806, 3.251612903225806, 3.251612903225806, 2.3674023769100154}},
    {"SPO4an", &TLoadCase::SPO4an, {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"XNBM", &TLoadCase::XNBM, {7.280237101970789, 8.078316868170184, 5.3256520014268, 6.397480816076608, 5.63417048682682, 5.413349854812252, 4.563655511583813}},
    {"XNI", &TLoadCase::XNI, {4.473219676973932, 4.404812839871127, 4.640755542734846, 4.6028845014791475, 4.61431110112913, 4.6332385838732355, 4.527219001262742}},
    {"SNH4n0", &TLoadCase::SNH4n0, {41.246543221055276, 40.51687029195869, 43.03359245583835, 41.999634682444245, 42.75151841204405, 42.95341156131451, 41.540704434521864}},
    {"SNH4n", &TLoadCase::SNH4n, {41.246543221055276, 40.51687029195869, 43.03359245583835, 41.999634682444245, 42.75151841204405, 42.95341156131451, 41.540704434521864}},
    {"SNH4an", &TLoadCase::SNH4an, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"SNO3d0", &TLoadCase::SNO3d0, {41.246543221055276, 40.51687029195869, 43.03359245583835, 41.999634682444245, 42.75151841204405, 42.95341156131451, 42.593336013469234}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {48.27387852793566, 43.606350641225646, 51.41541824908819, 53.58989685286666, 50.9195467332743, 51.274464401750706, 50.53575825782845}},
    {"SNO3d", &TLoadCase::SNO3d, {33.246543221055276, 40.51687029195869, 35.03359245583835, 36.999634682444245, 34.75151841204405, 34.95341156131451, 34.593336013469234}},
    {"SNO3an", &TLoadCase::SNO3an, {8.0, 0.0, 8.0, 5.0, 8.0, 8.0, 8.0}},
    {"RF_", &TLoadCase::RF_, {4.1558179026319095, 0.0, 4.379199056979794, 7.39992693648885, 4.343939801505506, 4.369176445164314, 4.192588054315233}},
    {"tT_", &TLoadCase::tT_, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"QKask_", &TLoadCase::QKask_, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VdV", &TLoadCase::VdV, {0.4, 0.35, 0.4, 0.4, 0.4, 0.4, 0.4}},
    {"VD", &TLoadCase::VD, {4400.0, 3849.9999999999995, 4400.0, 4400.0, 4400.0, 4400.0, 4400.0}},
    {"VN", &TLoadCase::VN, {6600.0, 7150.0, 6600.0, 6600.0, 6600.0, 6600.0, 6600.0}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"fC", &TLoadCase::fC, {1.1, 1.1, 1.2, 1.1, 1.0, 1.0, 1.1}},
    {"fN", &TLoadCase::fN, {1.8, 1.8, 2.0, 1.8, 1.0, 1.0, 1.8}},
    {"OVc", &TLoadCase::OVc, {3168.89290263191, 3077.6837864948366, 4070.728868375753, 3451.7793353055304, 3021.313321354956, 2705.8011561314515, 3172.0274015994714}},
    {"OVn", &TLoadCase::OVn, {1773.601358505377, 1742.2254225542235, 2220.533370721259, 1805.9842913451025, 1654.4837625461048, 1477.597357709219, 1696.937776150218}},
    {"OVd", &TLoadCase::OVd, {-964.149753410603, -1174.989238466802, -1219.1690174631744, -1072.9894057908832, -907.0146305543497, -810.9191482224966, -953.0464071710774}},
    {"OVges", &TLoadCase::OVges, {3978.3445077266842, 3644.9199705822584, 5072.093221633837, 4184.774220859749, 3768.782453346711, 3372.479365618174, 3915.9187705786117}},
    {"OVh", &TLoadCase::OVh, {224.88439977212442, 209.94584619273488, 303.859441348129, 234.56506891399297, 157.03260222277962, 66.48279582569732, 219.72787464578278}},
    {"SKSan", &TLoadCase::SKSan, {4.830903225806452, 5.390903225806451, 4.830903225806452, 5.040903225806451, 4.830903225806452, 4.830903225806452, 5.039955857385398}},
};
// General-data expectations for the design plant, each row a label, a pointer to a TFData member
// and one expected value. The label only names the check in a failure message, so its leading
// underscore ("_TTS") need not match the member's trailing one (TTS_).
const TFieldExpectation<TFData> DesignGeneral[] = {
    {"_TTS", &TFData::TTS_, 14.466085000283691},
    {"_TTSa", &TFData::TTSa_, 8.679651000170214},
    {"_PF", &TFData::PF_, 1.9},
    {"_MX", &TFData::MX_, 0.0},
    {"_MP", &TFData::MP_, 1822.7267100357453},
    {"_MF", &TFData::MF_, 1175.9527161520934},
    {"_VBB", &TFData::VBB_, 11111.342929343597},
    {"aFM", &TFData::aFM, 56.0},
};
// Only these three TParam members are compared after the design run; every other parameter field
// goes unchecked by this test.
const TFieldExpectation<TParam> DesignParams[] = {
    {"YhXc", &TParam::YhXc, 0.45},
    {"fBP", &TParam::fBP, 4.516129032258065},
    {"fKS", &TParam::fKS, 0.10838709677419354},
};
// Clarifier results for the design plant. This table and the small plant's carry the same 26 rows
// in the same order, so a value added to one is usually added to both.
const TFieldExpectation<TNData> DesignClarifier[] = {
    {"a", &TNData::a, 2.0},
    {"TSZN", &TNData::TSZN, 3.5},
    {"TSBS", &TNData::TSBS, 11.45382772631703},
    {"TSRS", &TNData::TSRS, 8.017679408421921},
    {"_TSZN", &TNData::TSZN_, 3.4361483178951095},
    {"QRS", &TNData::QRS, 525.0},
    {"kFlow", &TNData::kFlow, 0.7000000000000002},
    {"_qA", &TNData::qA_, 1.8666666666666667},
    {"_qSV", &TNData::qSV_, 600.0},
    {"_ANB", &TNData::ANB_, 449.1666666666667},
    {"_RV", &TNData::RV_, 0.9166666666666666},
    {"_dNB", &TNData::dNB_, 17.37666196622466},
    {"_lNB", &TNData::lNB_, 0.0},
    {"ANB", &TNData::ANB, 879.645943005142},
    {"ANBEFF", &TNData::ANBEFF, 879.645943005142},
    {"VNB", &TNData::VNB, 4398.22971502571},
    {"H1", &TNData::H1, 2.529298011584883},
    {"H23", &TNData::H23, 1.619611811636884},
    {"H4", &TNData::H4, 0.8510901767782332},
    {"HNB", &TNData::HNB, 5.0},
    {"_HNB", &TNData::HNB_, 3.0},
    {"HEinl", &TNData::HEinl, 4.5},
    {"qA", &TNData::qA, 0.7957747154594768},
    {"qSV", &TNData::qSV, 306.37326545189853},
    {"rho0", &TNData::rho0, 1000.6299286666666},
    {"mue", &TNData::mue, 0.0012457952},
};
// Inlet-structure (TEData) results that the design plant's clarifier calculation leaves behind,
// checked after CalcAll and not after a separate CalcClarifier call.
const TFieldExpectation<TEData> DesignInlet[] = {
    {"VEB", &TEData::VEB, 34.02777777777778},
    {"_dEB", &TEData::dEB_, 3.102884403122254},
    {"_lEB", &TEData::lEB_, 0.0},
    {"vzd", &TEData::vzd, 0.2126736111111111},
    {"PEB", &TEData::PEB, 3.8501202644047474},
    {"GEB", &TEData::GEB, 9.530090552403847},
    {"FrD", &TEData::FrD, 0.45372334095808836},
};
// ---- SmallPlant
const TCaseExpectation SmallPlantCases[] = {
    {"SCSBdos", &TLoadCase::SCSBdos, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"XTSzb", &TLoadCase::XTSzb, {312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006}},
    {"XTSizb", &TLoadCase::XTSizb, {93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001}},
    {"CCSBzb", &TLoadCase::CCSBzb, {600.0, 600.0, 600.0, 600.0, 600.0, 600.0, 600.0}},
    {"BDCSBzb", &TLoadCase::BDCSBzb, {300.0, 300.0, 300.0, 300.0, 300.0, 210.0, 0.0}},
    {"TSBB", &TLoadCase::TSBB, {4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0}},
    {"fTempA", &TLoadCase::fTempA, {0.7452010577678914, 0.5034674673602758, 1.6325916171457429, 1.103, 1.0, 1.0, 1.986225654744065}},
    {"fTempH", &TLoadCase::fTempH, {0.8117375641285662, 0.6146621949788975, 1.4157087841976324, 1.072, 1.0, 1.0, 1.6269098834593723}},
    {"TTS", &TLoadCase::TTS, {25.935164218245095, 24.88944555535853, 27.702748948440558, 26.88561491678277, 26.659966801860215, 39.62851359019829, 25.0}},
    {"TTSa", &TLoadCase::TTSa, {12.967582109122548, 12.444722777679265, 13.851374474220279, 18.81993044174794, 13.329983400930107, 19.814256795099144, 0.0}},
    {"PF", &TLoadCase::PF, {2.8386401719204684, 1.8404944610456815, 6.642756119189072, 6.097775087691592, 3.9156826240232188, 5.820437933560372, 0.0}},
    {"MH", &TLoadCase::MH, {1155.7942246861005, 1256.3850837729524, 999.273426932522, 1070.8066414198827, 1090.8091962916023, 1000.8996653570152, 0.0}},
    {"MX", &TLoadCase::MX, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"MI", &TLoadCase::MI, {2230.3235305161793, 2158.7171052631584, 2371.612475198105, 2305.057134246466, 2287.08741554286, 2386.269997560153, 0.0}},
    {"MP", &TLoadCase::MP, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"MF", &TLoadCase::MF, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"XCSBBM", &TLoadCase::XCSBBM, {68.2577007736888, 86.24664734409848, 40.93878431856963, 53.12154057865441, 56.617345818440306, 40.40109344008773, 39.36511913269781}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {48.658459845262236, 45.0606705311803, 54.12224313628609, 51.685691884269126, 50.986530836311935, 54.229781311982464, 54.43697617346044}},
    {"XCSBges", &TLoadCase::XCSBges, {221.916160618951, 236.30731787527878, 200.06102745485572, 209.80723246292354, 212.60387665475224, 199.63087475207018, 0.0}},
    {"Uesd", &TLoadCase::Uesd, {130.56087583282718, 137.21085837128507, 121.68055626553193, 125.56394139079326, 126.70295641923933, 85.4730434238379, 0.0}},
    {"XPBM", &TLoadCase::XPBM, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0}},
    {"XPBIOP", &TLoadCase::XPBIOP, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"XPF", &TLoadCase::XPF, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"FM", &TLoadCase::FM, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"SPO4an", &TLoadCase::SPO4an, {7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"XNBM", &TLoadCase::XNBM, {4.778039054158216, 6.037265314086894, 2.8657149022998745, 3.718507840505809, 3.9632142072908216, 2.828076540806141, 0.0}},
    {"XNI", &TLoadCase::XNI, {4.609753795357867, 4.501820115935409, 4.7736672940885825, 4.700570756528073, 4.679595925089358, 4.7768934393594735, 0.0}},
    {"SNH4n0", &TLoadCase::SNH4n0, {48.61220715048392, 47.460914569977696, 50.36061780361155, 49.58092140296612, 49.35718986761982, 50.39503001983438, 0.0}},
    {"SNH4n", &TLoadCase::SNH4n, {47.61220715048392, 46.460914569977696, 49.36061780361155, 48.58092140296612, 48.35718986761982, 49.39503001983438, 0.0}},
    {"SNH4an", &TLoadCase::SNH4an, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0}},
    {"SNO3d0", &TLoadCase::SNO3d0, {48.61220715048392, 47.460914569977696, 50.36061780361155, 49.58092140296612, 49.35718986761982, 50.39503001983438, 0.0}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {45.640363555207465, 43.75341111775191, 48.505984162387804, 28.336843599944824, 46.861379809254515, 48.5623853034873, 0.0}},
    {"SNO3d", &TLoadCase::SNO3d, {45.640363555207465, 43.75341111775191, 48.505984162387804, 28.336843599944824, 46.861379809254515, 48.5623853034873, 0.0}},
    {"SNO3an", &TLoadCase::SNO3an, {2.9718435952764537, 3.7075034522257866, 1.8546336412237423, 21.244077803021295, 2.495810058365308, 1.8326447163470831, 0.0}},
    {"RF_", &TLoadCase::RF_, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"tT_", &TLoadCase::tT_, {1.1790006560484032, 1.5073018129849196, 0.7097149577432461, 8.259971478097158, 0.9748928548017385, 0.7008118510301377, 0.0}},
    {"QKask_", &TLoadCase::QKask_, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VdV", &TLoadCase::VdV, {0.5, 0.5, 0.5, 0.3, 0.5, 0.5, 0.5}},
    {"VD", &TLoadCase::VD, {425.0, 425.0, 425.0, 255.0, 425.0, 425.0, 0.0}},
    {"VN", &TLoadCase::VN, {425.0, 425.0, 425.0, 595.0, 425.0, 425.0, 0.0}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"fC", &TLoadCase::fC, {1.0, 1.0, 1.3, 1.0, 1.0, 1.0, 1.0}},
    {"fN", &TLoadCase::fN, {1.0, 1.0, 2.2, 1.0, 1.0, 1.0, 1.0}},
    {"OVc", &TLoadCase::OVc, {174.04191969052448, 166.8463410623606, 184.96948627257214, 180.09638376853823, 178.69806167262388, 129.6291938367754, 0.0}},
    {"OVn", &TLoadCase::OVn, {102.36624537354042, 99.89096632545204, 106.12532827776482, 104.44898101637715, 103.96795821538261, 74.33952017985074, 0.0}},
    {"OVd", &TLoadCase::OVd, {-66.17852715505082, -63.442446120740264, -70.33367703546232, -41.088423219919996, -67.94900072341905, -49.2908210830396, 0.0}},
    {"OVges", &TLoadCase::OVges, {210.22963790901412, 203.29486126707235, 220.7611375148747, 243.45694156499536, 214.71701916458744, 154.67789293358658, 0.0}},
    {"OVh", &TLoadCase::OVh, {17.51913649241784, 16.9412384389227, 29.009294287349373, 14.49148461696401, 17.893084930382287, 4.120420781366048, 0.0}},
    {"SKSan", &TLoadCase::SKSan, {4.131970948330649, 4.080474758344195, 4.210175645114338, 2.8529145537885086, 4.165293295914428, 4.2117148698557045, 0.0}},
};
// The small plant's general data. Its zeros sit beside non-zero design values for the same fields,
// so a change that starts filling these members for the small plant fails here.
const TFieldExpectation<TFData> SmallPlantGeneral[] = {
    {"_TTS", &TFData::TTS_, 25.0},
    {"_TTSa", &TFData::TTSa_, 0.0},
    {"_PF", &TFData::PF_, 0.0},
    {"_MX", &TFData::MX_, 0.0},
    {"_MP", &TFData::MP_, 0.0},
    {"_MF", &TFData::MF_, 0.0},
    {"_VBB", &TFData::VBB_, 822.7100303465922},
    {"aFM", &TFData::aFM, 0.0},
};
// All three parameters are expected to stay at 0.0 for the small plant, unlike the design plant's
// 0.45, 4.516… and 0.108…. A calculation that starts filling them for this plant breaks this
// table.
const TFieldExpectation<TParam> SmallPlantParams[] = {
    {"YhXc", &TParam::YhXc, 0.0},
    {"fBP", &TParam::fBP, 0.0},
    {"fKS", &TParam::fKS, 0.0},
};
// Small-plant clarifier results. In these expectations ANBEFF (92.76…) is below ANB (96.99…),
// whereas the design plant has the two equal, so both cases of that relation are covered.
const TFieldExpectation<TNData> SmallPlantClarifier[] = {
    {"a", &TNData::a, 2.0},
    {"TSZN", &TNData::TSZN, 4.0},
    {"TSBS", &TNData::TSBS, 12.599210498948732},
    {"TSRS", &TNData::TSRS, 8.819447349264111},
    {"_TSZN", &TNData::TSZN_, 4.409723674632056},
    {"QRS", &TNData::QRS, 40.0},
    {"kFlow", &TNData::kFlow, 1.0},
    {"_qA", &TNData::qA_, 2.0},
    {"_qSV", &TNData::qSV_, 650.0},
    {"_ANB", &TNData::ANB_, 0.0},
    {"_RV", &TNData::RV_, 1.0},
    {"_dNB", &TNData::dNB_, 0.0},
    {"_lNB", &TNData::lNB_, 0.0},
    {"ANB", &TNData::ANB, 96.99667317958486},
    {"ANBEFF", &TNData::ANBEFF, 92.76460596202837},
    {"VNB", &TNData::VNB, 189.11078777671557},
    {"H1", &TNData::H1, 2.42440754570292},
    {"H23", &TNData::H23, 1.740472328425834},
    {"H4", &TNData::H4, 3.2851201258712464},
    {"HNB", &TNData::HNB, 7.45},
    {"_HNB", &TNData::HNB_, 5.5255924542970805},
    {"HEinl", &TNData::HEinl, 3.3},
    {"qA", &TNData::qA, 0.43119894258348196},
    {"qSV", &TNData::qSV, 172.4795770333928},
    {"rho0", &TNData::rho0, 1000.7965953333334},
    {"mue", &TNData::mue, 0.0012457952},
};
// Inlet values for the small plant's clarifier, compared with the same ExpectClose rule as every
// other row.
const TFieldExpectation<TEData> SmallPlantInlet[] = {
    {"VEB", &TEData::VEB, 3.3333333333333335},
    {"_dEB", &TEData::dEB_, 1.1340637328816836},
    {"_lEB", &TEData::lEB_, 0.0},
    {"vzd", &TEData::vzd, 0.3703703703703704},
    {"PEB", &TEData::PEB, 0.7626860199156635},
    {"GEB", &TEData::GEB, 13.55221221407776},
    {"FrD", &TEData::FrD, 0.16294307692476323},
};
// ---- Rectangular
const TFieldExpectation<TNData> RectangularClarifier[] = {
    {"a", &TNData::a, 1.0},
    {"TSZN", &TNData::TSZN, 3.2},
    {"TSBS", &TNData::TSBS, 9.5392853546111},
    {"TSRS", &TNData::TSRS, 6.677499748227769},
    {"_TSZN", &TNData::TSZN_, 2.9677776658790083},
    {"QRS", &TNData::QRS, 400.0},
    {"kFlow", &TNData::kFlow, 0.0},
    {"_qA", &TNData::qA_, 1.6},
    {"_qSV", &TNData::qSV_, 500.0},
    {"_ANB", &TNData::ANB_, 384.0},
    {"_RV", &TNData::RV_, 0.75},
    {"_dNB", &TNData::dNB_, 0.0},
    {"_lNB", &TNData::lNB_, 32.0},
    {"ANB", &TNData::ANB, 600.0},
    {"ANBEFF", &TNData::ANBEFF, 600.0},
    {"VNB", &TNData::VNB, 0.0},
    {"H1", &TNData::H1, 0.5040576472990064},
    {"H23", &TNData::H23, 1.7411688311688314},
    {"H4", &TNData::H4, 0.7547735215321623},
    {"HNB", &TNData::HNB, 0.0},
    {"_HNB", &TNData::HNB_, 3.0},
    {"HEinl", &TNData::HEinl, 2.2},
    {"qA", &TNData::qA, 0.8333333333333334},
    {"qSV", &TNData::qSV, 320.0},
    {"rho0", &TNData::rho0, 1000.1631366666668},
    {"mue", &TNData::mue, 0.0011416174999999999},
};
// Inlet results for the rectangular clarifier. Here _dEB is 0.0 and _lEB is non-zero, the reverse
// of the round clarifiers above, so both inlet branches have a checked value.
const TFieldExpectation<TEData> RectangularInlet[] = {
    {"VEB", &TEData::VEB, 45.0},
    {"_dEB", &TEData::dEB_, 0.0},
    {"_lEB", &TEData::lEB_, 1.7045454545454544},
    {"vzd", &TEData::vzd, 0.5},
    {"PEB", &TEData::PEB, 31.255098020833337},
    {"GEB", &TEData::GEB, 24.665723964864785},
    {"FrD", &TEData::FrD, 1.4394567201471558},
};

// ---- Funnel whose separation zone reaches above the cone
const TFieldExpectation<TNData> FunnelAboveTheConeClarifier[] = {
    {"TSBS", &TNData::TSBS, 11.447142425533318},
    {"TSRS", &TNData::TSRS, 8.012999697873322},
    {"_TSZN", &TNData::TSZN_, 3.5613331990548103},
    {"QRS", &TNData::QRS, 19.200000000000003},
    {"kFlow", &TNData::kFlow, 1.0},
    {"ANB", &TNData::ANB, 27.48893571891069},
    {"ANBEFF", &TNData::ANBEFF, 27.48893571891069},
    {"VNB", &TNData::VNB, 104.56696899694018},
    {"HNB", &TNData::HNB, 6.59},
    {"H1", &TNData::H1, 1.5896255561878663},
    {"H23", &TNData::H23, 1.9015538596282848},
    {"H4", &TNData::H4, 3.0988205841838488},
    {"_HNB", &TNData::HNB_, 5.500374443812134},
    {"HEinl", &TNData::HEinl, 2.5},
    {"qA", &TNData::qA, 0.8730785449612545},
    {"qSV", &TNData::qSV, 261.9235634883763},
    {"rho0", &TNData::rho0, 1000.64951},
    {"mue", &TNData::mue, 0.0013214799999999999},
};
// A shorter table: the funnel case checks no _lEB row, and its clarifier table above leaves out a,
// TSZN and the underscored design inputs. Only the listed members are compared, so fields missing
// here can change without failing this test.
const TFieldExpectation<TEData> FunnelAboveTheConeInlet[] = {
    {"VEB", &TEData::VEB, 2.88},
    {"_dEB", &TEData::dEB_, 1.2111036105696769},
    {"vzd", &TEData::vzd, 0.6},
    {"PEB", &TEData::PEB, 2.1614029416},
    {"GEB", &TEData::GEB, 23.83094848669148},
    {"FrD", &TEData::FrD, 0.4693197838389881},
};

// clang-format on

template <typename Rec, std::size_t n>
void ExpectFields(const Rec& rec, const TFieldExpectation<Rec> (&table)[n]) {
    // `rec.*row.field` reads the member that the row's pointer-to-member names. Rec is deduced
    // from both arguments, so pairing a record with another record type's table does not compile.
    // Rows are checked in table order, and each ExpectClose reports on its own, so one bad field
    // does not hide the others.
    for (const auto& row : table) ExpectClose(rec.*row.field, row.value, row.name);
}

// The table is taken as an array reference so that n, its row count, is deduced and the tables can
// differ in length without a size argument.
template <std::size_t n>
void ExpectCases(const TData& data, const TCaseExpectation (&table)[n]) {
    // Outer loop over the fields and inner loop over the load cases, so a failing field shows up
    // as a run of messages for the cases in index order.
    for (const auto& row : table) {
        // The loop reads row.values[0] up to row.values[LoadCaseCount - 1], so every row needs at
        // least LoadCaseCount values, one per entry of data.L in the same order; the tables here
        // give seven.
        for (int i = 0; i < LoadCaseCount; ++i) {
            // The message joins the row label with the case index, for example "TTS of load case
            // 3", because the same label repeats once per case.
            ExpectClose(data.L[i].*row.field, row.values[i],
                        std::string(row.name) + " of load case " + std::to_string(i));
        }
    }
}

// The full design plant: CalcAll runs once, then every load case, the general data, the
// parameters, the clarifier and the inlet are compared with the expected values.
TEST(CalculationReference, DesignPlant) {
    // Each test builds its own plant, so no test depends on state left by another.
    TData data = DesignPlant();
    // All checks come after this single call; nothing is compared against inputs before the
    // calculation.
    CalcAll(data);
    // Load cases first. Later tables read only data.F, data.P, data.N and data.E, so the order of
    // the checks changes no result.
    ExpectCases(data, DesignCases);
    ExpectFields(data.F, DesignGeneral);
    ExpectFields(data.P, DesignParams);
    // The clarifier is not computed by a separate call here; its values must come out of the same
    // CalcAll run as the load cases.
    ExpectFields(data.N, DesignClarifier);
    ExpectFields(data.E, DesignInlet);
}

// Same sequence as the design test, with the small plant's tables. Its expected case 6 has zero
// TTSa, PF and masses while TTS is 25.0, the same value as _TTS in the general table.
TEST(CalculationReference, SmallPlantWithStabilisationAndFunnelTanks) {
    TData data = SmallPlant();
    CalcAll(data);
    ExpectCases(data, SmallPlantCases);
    ExpectFields(data.F, SmallPlantGeneral);
    ExpectFields(data.P, SmallPlantParams);
    ExpectFields(data.N, SmallPlantClarifier);
    ExpectFields(data.E, SmallPlantInlet);
}

// Runs only the clarifier through CalcClarifier, without CalcAll, on a record where load case 0
// and the fields set below are the only non-default input.
TEST(CalculationReference, RectangularClarifier) {
    // Every field not assigned below keeps ZeroRecord's value, so these expectations rest on that
    // record as well as on the assignments.
    TData data = ZeroRecord();
    // The expected TSZN of 3.2 in the rectangular table equals this value.
    data.L[0].TSAB = 3.2;
    TNData& N = data.N;
    // nt::Rectangular selects the shape whose table gives _lNB 32 and a zero _dNB, HNB and VNB,
    // while the round shapes above fill those.
    N.NT = nt::Rectangular;
    N.QNB = 500;
    // Expected a in the table is 1.0, so the calculation overwrites this input rather than leaving
    // it as given.
    N.a = 0.5;  // raised to one tank
    // With a width of 12 and a length of 50, the table's ANB of 600 equals 12 × 50, and its qA of
    // 0.8333… equals QNB 500 / 600. Its qSV of 320 equals that qA times TSZN 3.2 times ISV 120.
    N.bNB = 12;
    N.lNB = 50;
    N.HEinl = 2.2;
    N.ISV = 120;
    N.tE = 1.5;
    N.RV = 0.8;
    N.R2B = 0.7;
    N.lSEB = 40;
    // The inlet values set here feed the TEData results in RectangularInlet; CalcClarifier fills
    // data.E as well as data.N.
    data.E.TEB = 15;
    data.E.hsEB = 0.5;
    data.E.Azd = 0.5;
    data.E.taEB = 180;
    // The second argument is 0, matching the only load case given input above; both data.N and
    // data.E are checked afterwards.
    CalcClarifier(data, 0);
    // Clarifier fields first, then inlet fields; both tables are complete for this shape apart
    // from nothing left out.
    ExpectFields(data.N, RectangularClarifier);
    ExpectFields(data.E, RectangularInlet);
}

// Like the rectangular test, this test calls CalcClarifier alone on a ZeroRecord, here with the
// funnel shape and a round tank described by diameters.
TEST(CalculationReference, FunnelZonesAboveTheCone) {
    TData data = ZeroRecord();
    // Only load case 0 gets a TSAB, and it is the case index passed to CalcClarifier below.
    data.L[0].TSAB = 3;
    TNData& N = data.N;
    // nt::Funnel takes the diameters and heights set next (dNB, dEB, dSNB, xNB, hvNB), none of
    // which the rectangular test uses.
    N.NT = nt::Funnel;
    N.QNB = 24;
    N.a = 1;
    // With a diameter of 6, the table's ANB of 27.488… equals π × 6² / 4, and its qA of 0.873…
    // equals QNB 24 over that area.
    N.dNB = 6;
    N.dEB = 1;
    N.dSNB = 0.6;
    N.xNB = 1.7;
    N.hvNB = 2;
    N.ISV = 100;
    N.tE = 1.5;
    N.RV = 0.8;
    N.R2B = 0.7;
    N.lSEB = 50;
    // Inlet inputs for the funnel; the expected VEB of 2.88 and vzd of 0.6 in
    // FunnelAboveTheConeInlet come from these and the clarifier values.
    data.E.TEB = 10;
    data.E.hsEB = 0.3;
    data.E.Azd = 0.02;
    data.E.taEB = 240;
    // Same call as in the rectangular test; a shape-dependent branch inside CalcClarifier is what
    // separates the two expected tables.
    CalcClarifier(data, 0);
    // Only the rows listed in the funnel tables are checked, so unlisted members such as _qA or
    // _RV are not compared.
    ExpectFields(data.N, FunnelAboveTheConeClarifier);
    ExpectFields(data.E, FunnelAboveTheConeInlet);
}

}  // namespace
}  // namespace tolvar
