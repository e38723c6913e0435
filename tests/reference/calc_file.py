"""Reads a calculation file (".gde": one record of 13168 bytes, little-endian) into a `Record`
of a131.py, by the documented offsets of its fields, and the selected compressors (".vda") and
the compressor catalogue ("comp1.dat"), CSV tables with a header row."""
import csv
import struct

from a131 import Record
from refcommon import Rec

RECORD_SIZE = 13168
F_AT, L_AT, L_SIZE, N_AT, E_AT, A_AT, P_AT = 8, 760, 1472, 11064, 11464, 11656, 12832

# name: (offset in the sub-record, struct format); doubles unless given otherwise
F_FIELDS = dict(
    Modus=(520, 'B'), RZ=(522, 'B'), GE=(523, 'B'), VE=(524, 'B'), BDCCSBZ=528, FT=(541, 'B'),
    CT=(542, 'B'), TTS_=560, TTSa_=568, PF_=576, MX_=592, MP_=608, MF_=616, VBB=624, VBB_=632,
    nKask=640, aFM=648, VAB=656, VAS=672, SNH4uew=696, hGeo=712)

L_FIELDS = dict(
    Flags=(512, 'H'), Status=(514, 'H'), QD=520, QT=528, CCSBzb=544, SCSBzb=552, XCSBzb=560,
    SCSBizb=568, XCSBizb=576, SCSBazb=584, XCSBazb=592, CCSBabb=600, CCSBrab=608, SCSBdos=616,
    XTSzb=624, XTSizb=632, SNH4zb=640, SNO3zb=648, CTKNzb=656, CPzb=664, SKSzb=672,
    BDCSBzb=680, BDSCSBzb=688, BDNH4zb=768, BDNO3zb=776, BDTKNzb=784, BDPzb=792, SNH4an=800,
    SNH4an_=808, SNO3an=816, SNO3an_=824, SorgNan=832, SPO4an=840, SPO4an_=848, SKSan=856,
    SNH4n0=864, SNH4n=872, SNO3d0=880, SNO3dmax=888, SNO3d=896, XPF=912, TSBB=920, TSAB=928,
    T=936, TTS=944, TTSa=952, PF=960, MH=968, MX=976, MI=984, MP=992, MF=1000, XCSBBM=1008,
    XCSBIBM=1016, XCSBges=1024, XNBM=1032, XPBM=1040, XPBIOP=1048, XNI=1056, Beta=1080,
    FM=1088, VdV=1096, VdVmax=1104, VD=1112, VN=1128, DV=(1144, 'B'), RF=1152, RF_=1160,
    tT_=1176, QKask_=1192, fTempH=1200, fTempA=1208, fC=1216, fN=1232, cx=1248, cs=1256,
    OVc=1272, OVn=1280, OVd=1288, OVges=1296, OVh=1304, fZ=1312, fVBB=1320, Alpha=1336,
    TDS=1344, SOTR_=1352, Pamb=1408, reserved1432=1432, Uesd=1440)

N_FIELDS = dict(
    NT=(0, 'B'), QNB=8, a=16, ANB=24, ANBEFF=32, ANB_=40, VNB=48, qA=56, qA_=64, qSV=72,
    qSV_=80, ISV=88, tE=96, RV=112, RV_=120, TSZN=128, TSZN_=136, TSRS=144, TSBS=152, R2B=160,
    kFlow=176, QRS=208, H1=216, H23=224, H4=240, HNB=248, HNB_=256, HEinl=264, dNB=280,
    dNB_=288, dEB=296, bNB=304, lNB=312, lNB_=320, dSNB=336, xNB=344, hvNB=352, lSEB=360,
    rho0=368, mue=376)

E_FIELDS = dict(dEB_=8, lEB_=16, VEB=24, PEB=32, GEB=40, FrD=48, TEB=56, hsEB=64, Azd=72,
                vzd=80, taEB=88)

A_FIELDS = dict(
    hE=520, Tw=536, SOTRmin_=560, SOTRavg_=568, QLavg=576, SOTRmax_=592, SOTRmax=600,
    SOTRmin=608, SSOTR0=616, SSOTR50=624, SSOTR100=632, DPL100=664, DPLmax=672, QLmin=688,
    QLmax=696, QLmax_=704, QL=712, qBelMin=736, qBelMax=744, nBelMin=760, nBel=776, lBel=800,
    dPmax=808, Pk=816, A0=1016, A1=1024, A2=1032, B0=1048, B1=1056, B2=1064, Ta=1088,
    Pa=1096, rF=1104, dP=1112, VCount=1136, SSOTRmin=1144, SSOTRavg=1152)

BEL_NAME = 257  # offset of the aerator's name in the aeration record

P_NAMES = ('aTh Yh Bh Yhc kS aTa Ya Ba MUEamax kN aTd fOVd kO fP fI fDP fBP fKS RhoXc CSBXc '
           'YhXc fXNBM fXNi fXPBM fXPBioP fXPBioP_D fXPBioP_T fCSB_A fCSB_B fCSB_B_VK fCSB_i '
           'fCSB_oTS fCSBi_oTS fCSB fTheta fhD fBeta').split()
P_FIELDS = {name: 8 * k for k, name in enumerate(P_NAMES)}


def _read(raw, base, fields, rec):
    for name, where in fields.items():
        offset, fmt = where if isinstance(where, tuple) else (where, 'd')
        (value,) = struct.unpack_from('<' + fmt, raw, base + offset)
        setattr(rec, name, value)


def read_record(path):
    """The record of a calculation file, every field above with its stored value."""
    with open(path, 'rb') as f:
        raw = f.read()
    if len(raw) != RECORD_SIZE:
        raise ValueError('%s: %d bytes, not %d' % (path, len(raw), RECORD_SIZE))
    D = Record()
    D.F = Rec(whole=('RZ', 'VE', 'FT', 'CT', 'Modus', 'GE'))
    _read(raw, F_AT, F_FIELDS, D.F)
    for i in range(7):
        _read(raw, L_AT + L_SIZE * i, L_FIELDS, D.L[i])
    _read(raw, N_AT, N_FIELDS, D.N)
    _read(raw, E_AT, E_FIELDS, D.E)
    _read(raw, A_AT, A_FIELDS, D.A)
    _read(raw, P_AT, P_FIELDS, D.P)
    return D


def read_aerator_name(path):
    """The name of the chosen aerator (a length byte, then Windows-1252 text)."""
    with open(path, 'rb') as f:
        raw = f.read()
    at = A_AT + BEL_NAME
    return raw[at + 1:at + 1 + raw[at]].decode('cp1252')


def read_table(path):
    """Rows of a compressor table as dicts of text."""
    with open(path, encoding='utf-8', newline='') as f:
        return list(csv.DictReader(f, delimiter=';'))
