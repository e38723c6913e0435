"""The plants of the calculation tests, as inputs: DesignPlant and SmallPlant of
tests/data/test_plants.cpp and the five plants of tests/data/independent_reference_test.cpp,
which start from those two. Keep them in step with the C++ when a test plant changes."""
from a131 import Record

# Codes of the record
RZ_C, RZ_N, RZ_S, RZ_D, RZ_P = 1, 2, 4, 16, 64
VE_PRIMARY, VE_MIXING, VE_SELECTOR = 1, 2, 4
FT_NONE, FT_FE3, FT_FE2, FT_AL = 0, 1, 2, 3
CT_NONE, CT_METHANOL, CT_ETHANOL, CT_ACETIC = 0, 1, 2, 3
ACTIVE, DAILY_LOADS = 1, 128
DV_NONE, DV_UPSTREAM, DV_CASCADE, DV_SIMULTANEOUS, DV_ALTERNATING, DV_INTERMITTENT = range(6)
DV_RM = 64
NT_NONE, NT_CIRCULAR, NT_FUNNEL, NT_RECTANGULAR = range(4)
RT_BLADE = 1  # value irrelevant to the calculation

DEFAULT_PARAMETERS = dict(
    aTh=1.072, aTa=1.103, fOVd=0.75, Yhc=0.67, Bh=0.17, MUEamax=0.47, fI=0.2, fXNBM=0.07,
    fXNi=0.03, fXPBM=0.005, fXPBioP=0.007, fXPBioP_D=0.002, fXPBioP_T=0.005, fCSB_A=0.3,
    fCSB_B=0.3, fCSB_B_VK=0.2, fCSB_i=0.05, fCSB_oTS=1.6, fCSB=0.2)


def set_fields(rec, **fields):
    for name, value in fields.items():
        setattr(rec, name, value)


def _inflow(L, QD, QT, CCSB, SCSB, CTKN, SNH4, SNO3, CP, SKS):
    set_fields(L, QD=QD, QT=QT, CCSBzb=CCSB, SCSBzb=SCSB, CTKNzb=CTKN, SNH4zb=SNH4, SNO3zb=SNO3,
               CPzb=CP, SKSzb=SKS)


def _operation(L, T, TSAB, VdV, fC, fN, fZ):
    set_fields(L, T=T, TSAB=TSAB, VdV=VdV, fC=fC, fN=fN, fZ=fZ, fVBB=1)


def _targets(L, SNH4an, SNO3an, SorgNan, SPO4an):
    set_fields(L, SNH4an_=SNH4an, SNO3an_=SNO3an, SorgNan=SorgNan, SPO4an_=SPO4an)


def design_plant():
    D = Record()
    set_fields(D.P, **DEFAULT_PARAMETERS)
    set_fields(D.F, RZ=RZ_C | RZ_N | RZ_D | RZ_P, VE=VE_PRIMARY | VE_MIXING, FT=FT_FE3,
               CT=CT_METHANOL, BDCCSBZ=6000, VBB=11000, VAB=500, SNH4uew=5)
    for L in D.L:
        _inflow(L, 10000, 700, 600, 240, 55, 35, 0, 9, 8)
        _operation(L, 12, 3.5, 0.4, 1.1, 1.8, 1)
        _targets(L, 0, 8, 2, 0.6)
        L.DV = DV_UPSTREAM
    for i in range(4):
        D.L[i].Flags = ACTIVE
    set_fields(D.L[1], T=10, VdV=0.35)
    set_fields(D.L[2], T=20, QD=12000, QT=850, fC=1.2, fN=2.0)
    set_fields(D.L[3], T=15, SCSBdos=20, SNO3an_=5)
    set_fields(D.L[4], T=15, QD=9000, fZ=0.9)
    set_fields(D.L[5], T=14, QD=8000)
    set_fields(D.L[6], T=18, Flags=DAILY_LOADS, QD=9500, BDCSBzb=5500, BDSCSBzb=2200,
               BDTKNzb=500, BDNH4zb=320, BDNO3zb=10, BDPzb=80)
    set_fields(D.N, NT=NT_CIRCULAR, QNB=700, a=2, dNB=24, dEB=4, HEinl=4.5, HNB=5, ISV=110, tE=2,
               RV=0.75, R2B=0.7, lSEB=60)
    set_fields(D.E, TEB=12, hsEB=0.6, Azd=0.8, taEB=200)
    return D


def small_plant():
    D = Record()
    set_fields(D.P, **DEFAULT_PARAMETERS)
    set_fields(D.F, RZ=RZ_C | RZ_N | RZ_S | RZ_D, BDCCSBZ=300, VBB=850, SNH4uew=10)
    for L in D.L:
        _inflow(L, 500, 45, 600, 250, 60, 40, 1, 10, 7)
        _operation(L, 12, 4, 0.5, 1, 1, 1)
        _targets(L, 1, 10, 2, 2)
        set_fields(L, SCSBdos=15, DV=DV_INTERMITTENT, Flags=ACTIVE)
    D.L[1].T = 8
    set_fields(D.L[2], T=20, fC=1.3, fN=2.2)
    set_fields(D.L[3], T=16, VdV=0.3)
    D.L[4].T = 15
    set_fields(D.L[5], T=15, QD=350)
    set_fields(D.L[6], T=22, QD=0)
    set_fields(D.N, NT=NT_FUNNEL, QNB=40, a=2, dNB=8, dEB=1.5, dSNB=1, xNB=1.7, hvNB=1.5, ISV=100,
               tE=2, RV=1, R2B=0.7, lSEB=50)
    set_fields(D.E, TEB=12, hsEB=0.4, Azd=0.03, taEB=300)
    return D


def cascade_plant():
    D = design_plant()
    for L in D.L:
        set_fields(L, DV=DV_CASCADE, Flags=ACTIVE | DAILY_LOADS, QD=8000, BDCSBzb=4800,
                   BDSCSBzb=1900, BDTKNzb=440, BDNH4zb=300, BDNO3zb=8, BDPzb=64, SCSBdos=12,
                   SNO3an_=6)
    set_fields(D.F, RZ=RZ_C | RZ_N | RZ_D | RZ_P, VE=VE_MIXING, FT=FT_FE2, CT=CT_ETHANOL,
               nKask=3.7, VAB=400, SNH4uew=10, BDCCSBZ=15000)
    D.L[0].fN = 1.0
    set_fields(D.L[1], T=9, SNO3an=20, VdV=0.45)
    D.L[5].fZ = 1.0
    set_fields(D.L[6], Flags=DAILY_LOADS, QD=0)
    set_fields(D.N, NT=NT_RECTANGULAR, bNB=8, lNB=40, HEinl=16, HNB=0, a=3)
    D.R.RT = RT_BLADE
    return D


def selector_plant():
    D = design_plant()
    for L in D.L:
        set_fields(L, DV=DV_SIMULTANEOUS, SCSBdos=25, SNO3zb=12)
    set_fields(D.F, RZ=RZ_C | RZ_D | RZ_P, VE=VE_SELECTOR | VE_PRIMARY, FT=FT_AL, CT=CT_ACETIC,
               VAS=600, BDCCSBZ=1800, SNH4uew=0)
    D.L[4].Flags = ACTIVE
    set_fields(D.L[5], Flags=ACTIVE, fZ=1.0)
    D.L[4].T = 11
    D.L[2].VdV = 0.25
    set_fields(D.N, HEinl=2.0, dNB=30, dEB=5, HNB=4.2, ISV=140, RV=0.9)
    return D


def recirculation_plant():
    D = small_plant()
    for L in D.L:
        set_fields(L, DV=DV_UPSTREAM | DV_RM, SNO3an_=60, SCSBdos=10)
    set_fields(D.F, RZ=RZ_C | RZ_N | RZ_D | RZ_P, VE=VE_MIXING, FT=FT_NONE, CT=CT_METHANOL,
               VAB=120, SNH4uew=5, BDCCSBZ=300)
    D.L[2].SNO3an_ = 0.5
    set_fields(D.L[1], VdV=0.1, T=7)
    D.L[0].fN = 1.7
    D.L[5].fZ = 0.8
    D.L[3].fVBB = 0
    D.L[6].QD = 300
    set_fields(D.N, hvNB=0.6, dSNB=0.8, xNB=1.2)
    set_fields(D.E, Azd=0.05, TEB=18)
    return D


def stabilisation_plant():
    D = small_plant()
    for L in D.L:
        set_fields(L, DV=DV_NONE, CPzb=1.5)
    set_fields(D.F, RZ=RZ_C | RZ_N | RZ_S | RZ_D, VE=VE_PRIMARY, CT=CT_NONE, FT=FT_FE3)
    D.L[0].T = 14
    D.L[6].QD = 400
    D.L[5].fZ = 1.0
    set_fields(D.N, NT=NT_NONE, bNB=5, HEinl=1.5)
    D.E.hsEB = 0.3
    return D


def unused_codes_plant():
    D = design_plant()
    for L in D.L:
        set_fields(L, DV=DV_ALTERNATING, QT=500, SCSBdos=30)
    set_fields(D.F, RZ=RZ_C | RZ_N | 8 | RZ_D, TTS_=12, FT=4, CT=4, VE=0)
    D.L[0].DV = 7
    D.L[3].DV = 12
    D.L[2].VdV = 0.5
    D.L[1].VdV = 0.2
    D.L[4].VdV = 0.15
    set_fields(D.N, HEinl=8, dNB=20, dEB=3.2)
    return D


def rectangular_clarifier():
    """CalculationReference.RectangularClarifier: only the clarifier of a zero record."""
    D = Record()
    D.L[0].TSAB = 3.2
    set_fields(D.N, NT=NT_RECTANGULAR, QNB=500, a=0.5, bNB=12, lNB=50, HEinl=2.2, ISV=120, tE=1.5,
               RV=0.8, R2B=0.7, lSEB=40)
    set_fields(D.E, TEB=15, hsEB=0.5, Azd=0.5, taEB=180)
    return D


def funnel_above_the_cone():
    """CalculationReference.FunnelZonesAboveTheCone."""
    D = Record()
    D.L[0].TSAB = 3
    set_fields(D.N, NT=NT_FUNNEL, QNB=24, a=1, dNB=6, dEB=1, dSNB=0.6, xNB=1.7, hvNB=2, ISV=100,
               tE=1.5, RV=0.8, R2B=0.7, lSEB=50)
    set_fields(D.E, TEB=10, hsEB=0.3, Azd=0.02, taEB=240)
    return D


def entered_plant():
    """The plant that tests/shell/new_calculation_test.cpp types into a new calculation: the
    built-in defaults and what the test enters on the pages. The aerator and the compressors
    come from the shipped catalogues (entered_plant.py)."""
    D = Record()
    set_fields(D.P, **DEFAULT_PARAMETERS)
    set_fields(D.P, fTheta=1.024, fhD=0.5)
    set_fields(D.F, RZ=RZ_C | RZ_N | RZ_D, VE=VE_PRIMARY, BDCCSBZ=6000, VBB=11000, SNH4uew=5,
               hGeo=350)
    for L in D.L:
        _inflow(L, 10000, 700, 600, 240, 55, 35, 0, 9, 8)
        _operation(L, 12, 3.5, 0.4, 1.1, 1.8, 0)
        _targets(L, 0, 8, 2, 0)
        set_fields(L, DV=DV_UPSTREAM, Flags=ACTIVE, TDS=500)
    set_fields(D.L[1], T=10, VdV=0.35)
    set_fields(D.L[2], T=20, QD=12000, QT=850, fC=1.2, fN=2.0)
    set_fields(D.L[3], T=15, SNO3an_=5)
    set_fields(D.L[4], T=15, QD=9000, fC=0, fN=0)
    set_fields(D.L[5], T=14, QD=8000, fC=0, fN=0, fZ=0.9)
    set_fields(D.L[6], T=18, QD=9500)
    for i, (Alpha, cx, Pamb) in zip((2, 4, 5, 6), ((0.6, 2, 1013), (0.65, 2, 1013),
                                                   (0.7, 1.5, 1020), (0.6, 2, 1013))):
        set_fields(D.L[i], Alpha=Alpha, cx=cx, Pamb=Pamb)
    set_fields(D.N, NT=NT_CIRCULAR, QNB=700, a=2, nTR=1, dNB=24, dEB=4, HEinl=4.5, HNB=5,
               ISV=110, tE=2, RV=0.75, R2B=0.7, lSEB=60)
    set_fields(D.E, TEB=12, hsEB=0.6, Azd=0.8, taEB=200)
    set_fields(D.A, hE=5.5, nBel=1200, DPL100=20, DPLmax=20, Ta=18, rF=60, Pa=1013.25,
               SOTRmax_=325, lBel=1)
    return D
