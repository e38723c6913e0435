"""The A 131 calculation of a whole record, written from the documented method: the inflow
fractions of a load case, the sludge age and sludge production, the nitrogen balance,
denitrification, oxygen demand and acid capacity, the secondary clarifier, and the driver that
runs them all. Used by calculation_reference.py and independent_reference.py.

A record is a `Record`: sub-records F (general data), P (parameters), N (clarifier), E (inlet
structure), R, A and the seven load cases L[0..6]; field names are those of the C++ members
(a leading underscore moved to the end: F.TTS_ is `_TTS`).
"""
import math

from physics import ClampLoad
from refcommon import FAULTS, K, Rec, div, nearest_even, num, power, sqrt, trunc, zero

# Bits and codes of the record
RZ_GOAL = 0x0F
RZ_NITRIFICATION = 2
RZ_DENITRIFICATION = 16
RZ_PRECIPITATION = 64
VE_PRIMARY_CLARIFIER = 1
VE_MIXING_TANK = 2
VE_SELECTOR = 4
VE_POST_STABILISATION = 32
DV_PROCEDURE = 0x0F
DV_RECIRCULATION = 64
LC_DAILY_LOADS = 128
STATUS_PHOSPHORUS_DEFICIENCY = 16

# Choices the program made where the method leaves the matter open or reads otherwise. Each is
# applied so that the scripts reproduce the tests, and listed in README.md; set one to False to
# see which values the other reading gives.
CHOICES = {
    # The design masses (_MP, _MF and with them _VBB) take the phosphorus values of this call,
    # not those left by the previous calculation, so the design volume does not depend on it.
    'design_masses_from_this_call': True,
    # Upstream denitrification: a recirculation ratio below 0 (target outflow nitrate above
    # the nitrified ammonium) is 0.
    'recirculation_not_below_zero': True,
}
# A denitrification procedure code without a rule of its own (0, 6 .. 15) has no oxygen
# consumption for denitrification: the capacity SNO3dmax is 0.


def choice(name):
    return CHOICES[name]


def apply_options(args):
    if args.as_written:
        for name in CHOICES:
            CHOICES[name] = False


class Record:
    def __init__(self):
        self.F = Rec(whole=('RZ', 'VE', 'FT', 'CT'))
        self.P = Rec()
        self.N = Rec(whole=('NT',))
        self.E = Rec()
        self.R = Rec(whole=('RT',))
        self.A = Rec()
        self.L = [Rec(whole=('Flags', 'Status', 'DV')) for _ in range(7)]

    def copy(self):
        other = Record()
        for name in 'FPNERA':
            setattr(other, name, getattr(self, name).copy())
        other.L = [lc.copy() for lc in self.L]
        return other


# ---- Inflow fractions

LOAD_PAIRS = (('CCSBzb', 'BDCSBzb'), ('SCSBzb', 'BDSCSBzb'), ('CTKNzb', 'BDTKNzb'),
              ('SNH4zb', 'BDNH4zb'), ('SNO3zb', 'BDNO3zb'), ('CPzb', 'BDPzb'))


def PrepareLoadCase(D, i):
    L, F, P = D.L[i], D.F, D.P
    if L.Flags & LC_DAILY_LOADS:
        k = div(1000, L.QD) if L.QD > 0 else zero()
        for conc, load in LOAD_PAIRS:
            setattr(L, conc, getattr(L, load) * k)
    else:
        k = L.QD / 1000
        for conc, load in LOAD_PAIRS:
            setattr(L, load, getattr(L, conc) * k)
    fB = P.fCSB_B_VK if F.VE & VE_PRIMARY_CLARIFIER else P.fCSB_B
    L.XCSBzb = L.CCSBzb - L.SCSBzb
    L.XCSBizb = P.fCSB_A * L.XCSBzb
    L.XCSBazb = L.XCSBzb - L.XCSBizb
    L.SCSBizb = P.fCSB_i * L.CCSBzb
    L.CCSBabb = L.CCSBzb - L.SCSBizb - L.XCSBizb
    L.SCSBazb = L.CCSBabb - L.XCSBazb
    L.CCSBrab = P.fCSB * L.CCSBabb
    L.XTSzb = div(L.XCSBzb, (1 - fB) * P.fCSB_oTS)
    L.XTSizb = fB * L.XTSzb


# ---- Process factor of the design sludge age

PF_TABLE = (  # fN, column 1 (monitoring at 10 mg/l), column 2 (at 5 mg/l)
    ('0', '1.5', '1.5'), ('1.4', '1.5', '1.5'), ('1.6', '1.5', '1.6'), ('1.8', '1.5', '1.9'),
    ('2.0', '1.6', '2.2'), ('2.2', '1.9', '2.5'), ('2.4', '2.1', '2.8'))


def ProcessFactor(SNH4uew, fN, B):
    B = ClampLoad(B)
    if fN <= 1 and SNH4uew == 10:
        return div((12000 - B) * K('0.6'), 9600) + K('1.5')
    if SNH4uew == 0:
        return K('1.5')
    if fN <= 1:
        return K('2.8')
    col = 2 if SNH4uew == 5 else 1
    x = min(max(fN, K('1.4')), K('2.4'))
    k = 1
    while k < 6 and K(PF_TABLE[k][0]) < x:
        k += 1
    x0, y0 = K(PF_TABLE[k - 1][0]), K(PF_TABLE[k - 1][col])
    x1, y1 = K(PF_TABLE[k][0]), K(PF_TABLE[k][col])
    return y0 + (y1 - y0) * div(x - x0, x1 - x0)


# ---- One load case

def CalcLoadCase(D, i):
    """Runs under one guard: a fault ends the case at the failing step, silently."""
    try:
        _sludge_age(D, i)
        _nitrogen_and_oxygen(D, i)
    except FAULTS:
        pass


def _bits(D, i):
    F, L = D.F, D.L[i]
    return dict(goal=F.RZ & RZ_GOAL, denit=bool(F.RZ & RZ_DENITRIFICATION),
                precip=bool(F.RZ & RZ_PRECIPITATION), nitri=bool(F.RZ & RZ_NITRIFICATION),
                mixing=bool(F.VE & VE_MIXING_TANK), selector=bool(F.VE & VE_SELECTOR),
                post=bool(F.VE & VE_POST_STABILISATION), proc=L.DV & DV_PROCEDURE,
                recirc=bool(L.DV & DV_RECIRCULATION))


def volume_basis(D, i):
    b, F = _bits(D, i), D.F
    V = F.VBB
    if b['proc'] == 1 and b['recirc']:
        V = F.VBB + F.VAB
    if b['goal'] == 1 and b['selector']:
        V = F.VBB + F.VAS
    return V


def _sludge_age(D, i):
    F, P, L = D.F, D.P, D.L[i]
    b = _bits(D, i)
    L.Status = 0
    # dosed carbon
    if F.CT == 0:
        P.YhXc = 0
        L.SCSBdos = 0
    elif F.CT == 1:
        P.YhXc = K('0.45')
    elif F.CT in (2, 3):
        P.YhXc = K('0.42')
    # temperature factors
    L.fTempA = power(P.aTa, L.T - 15)
    L.fTempH = power(P.aTh, L.T - 15)
    bT = P.Bh * L.fTempH
    q = L.QD / 1000
    # sludge concentration of the tank
    if b['proc'] != 2:
        L.TSBB = L.TSAB
    else:
        stages = trunc(F.nKask)
        factor = {2: '1.14', 3: '1.2', 4: '1.23'}.get(stages)
        if factor:
            L.TSBB = K(factor) * L.TSAB
    # design sludge age and volume
    if i == 0:
        if not choice('design_masses_from_this_call'):
            _design(D, L, b, bT, q)
    _phosphorus(D, L, b)
    if i == 0 and choice('design_masses_from_this_call'):
        _design(D, L, b, bT, q)
    _sludge_iteration(D, L, bT, q, design=(i == 0))
    L.TTSa = (1 - L.VdV) * L.TTS
    L.PF = div(L.TTSa * P.MUEamax * L.fTempA, K('1.6'))


def _design(D, L, b, bT, q):
    F, P = D.F, D.P
    goal = b['goal']
    if goal == 1:
        F.TTSa_ = div(12000 - ClampLoad(F.BDCCSBZ), 9600) + 4
        F.TTS_ = F.TTSa_
    elif goal in (2, 3):
        F.PF_ = ProcessFactor(F.SNH4uew, L.fN, F.BDCCSBZ)
        F.TTSa_ = div(div(K('1.6') * F.PF_, P.MUEamax), L.fTempA)
        F.TTS_ = F.TTSa_
        if b['denit']:
            F.TTS_ = div(F.TTSa_, 1 - L.VdV)
    elif goal in (4, 5, 6, 7):
        if b['post'] or not b['denit']:
            F.TTS_ = 20
        elif L.T <= 12:
            F.TTS_ = 25
        else:
            F.TTS_ = max(25 * power(P.aTh, 12 - L.T), num(20))
    t = F.TTS_
    xb0 = div(L.CCSBabb * P.Yhc, 1 + bT * t)
    xd0 = div(L.SCSBdos * P.YhXc, 1 + bT * t)
    xi0 = P.fI * (xb0 + xd0) * bT * t
    mC = (_bm(xb0) + div(L.XCSBizb, K('1.33')) + _bm(xi0) + L.XTSizb) * t * q
    F.MX_ = _bm(xd0) * t * q
    F.MP_ = t * q * L.XPBIOP * 3
    F.MF_ = t * q * L.XPF * L.Beta * P.fBP
    if L.TSBB > 0:
        F.VBB_ = div(mC + F.MX_ + F.MP_ + F.MF_, L.TSBB)
        if goal == 1 and b['selector']:
            F.VBB_ = F.VBB_ - F.VAS


def _bm(cod):
    """Biomass COD as dry solids: 1.42 g COD per g organic solids, 92 % organic."""
    return div(div(cod, K('0.92')), K('1.42'))


def _phosphorus(D, L, b):
    F, P = D.F, D.P
    L.XPBM = P.fXPBM * L.CCSBzb
    L.XPBIOP = 0
    f = zero()
    if b['denit'] and b['proc'] in (1, 2):
        f = P.fXPBioP_D
    if b['mixing'] and F.VAB > 0:
        f = P.fXPBioP
        if L.T <= 10 and L.SNO3an >= 15:
            f = P.fXPBioP_T
        if b['recirc']:
            f = P.fXPBioP_D
    L.XPBIOP = f * L.CCSBzb
    if L.XPBM > L.CPzb:
        L.Status = L.Status | STATUS_PHOSPHORUS_DEFICIENCY
        L.XPBM = L.CPzb
        L.XPBIOP = 0
    elif L.XPBM + L.XPBIOP > L.CPzb:
        L.XPBIOP = L.CPzb - L.XPBM
    # precipitation
    L.Beta = K('1.5')
    metal = {0: None, 1: ('56', '2.5', '0.06'), 2: ('56', '2.5', '0.04'),
             3: ('27', '4', '0.11')}
    if F.FT == 0:
        F.aFM, P.fBP, P.fKS = 0, 0, 0
    elif F.FT in metal:
        aFM, sludge, acid = metal[F.FT]
        F.aFM = K(aFM)
        P.fBP = div(K(sludge) * F.aFM, 31)
        P.fKS = div(K(acid) * F.aFM, 31)
    L.XPF = 0
    L.FM = 0
    L.SPO4an = L.CPzb - L.XPBM - L.XPBIOP
    if b['precip'] and L.SPO4an > L.SPO4an_:
        L.XPF = L.SPO4an - L.SPO4an_
        L.SPO4an = L.SPO4an_
        L.FM = div(L.Beta * L.XPF * F.aFM, 31)


def _sludge_iteration(D, L, bT, q, design):
    F, P = D.F, D.P
    M = L.fVBB * F.VBB * L.TSBB
    L.TTS = F.TTS_
    if not M > 0:
        # The design case before its volume is chosen holds the sludge of the design volume:
        # one pass at the design sludge age, without the division by the sludge mass.
        if design and L.TTS > 0:
            L.Uesd = div(_sludge_held(D, L, bT, q, L.TTS), L.TTS)
        return
    for _ in range(20):
        t = L.TTS
        total = _sludge_held(D, L, bT, q, t)
        r = div(total, M)
        L.TTS = div(t, r)
        if abs(r - 1) < K('0.01'):
            break
    L.Uesd = div(total, L.TTS)


def _sludge_held(D, L, bT, q, t):
    """The sludge the inflow keeps at sludge age t: stores the biomass and the sludge masses
    and returns their total."""
    P = D.P
    xb = div(L.CCSBabb * P.Yhc, 1 + bT * t)
    xd = div(L.SCSBdos * P.YhXc, 1 + bT * t)
    L.XCSBBM = xb + xd
    L.XCSBIBM = P.fI * L.XCSBBM * bT * t
    L.MI = t * q * (div(L.XCSBizb, K('1.33')) + L.XTSizb)
    L.MH = _bm(t * q * (xb + L.XCSBIBM))
    mC = (_bm(xb) + div(L.XCSBizb, K('1.33')) + _bm(L.XCSBIBM) + L.XTSizb) * t * q
    L.MX = _bm(xd) * t * q
    L.MP = t * q * L.XPBIOP * 3
    L.MF = t * q * L.XPF * L.Beta * P.fBP
    return mC + L.MX + L.MP + L.MF


def _nitrogen_and_oxygen(D, i):
    F, P, L = D.F, D.P, D.L[i]
    b = _bits(D, i)
    q = L.QD / 1000
    V = volume_basis(D, i)
    # nitrogen balance
    L.XNBM = P.fXNBM * L.XCSBBM
    L.XNI = (L.XCSBIBM + L.XCSBizb) * P.fXNi
    n0 = L.CTKNzb - L.SorgNan - L.XNBM - L.XNI
    L.SNH4n0 = n0 if n0 > 0 else 0
    L.SNH4an = L.SNH4n0
    L.SNH4n = 0
    if b['nitri']:
        n = L.SNH4n0 - L.SNH4an_
        L.SNH4n = n if n > 0 else 0
        L.SNH4an = L.SNH4an_
    # nitrate
    L.SNO3dmax = 0
    L.SNO3d = 0
    L.SNO3d0 = L.SNO3zb + L.SNH4n
    L.SNO3an = L.SNO3d0
    L.reserved1432 = 0
    L.RF_ = 0
    L.tT_ = 0
    L.QKask_ = 0
    if b['denit'] and L.SNO3d0 > 0:
        _denitrification(D, i, b)
    else:
        L.VdV = 0
    # volumes
    L.XCSBges = L.XCSBizb + L.XCSBBM + L.XCSBIBM
    L.VD = V * L.VdV
    L.VN = V - L.VD
    if i == 1:
        L.VdVmax = 0
        try:
            t = L.TTS
            if t > 0:
                v = 1 - div(div(div(K('1.92'), P.MUEamax), L.fTempA), t)
                if v < K('0.1'):
                    v = zero()
                elif v > K('0.5'):
                    v = K('0.5')
                L.VdVmax = v
        except FAULTS:
            pass
    if i in (4, 5):
        L.fC = 1
        L.fN = 1
    # oxygen demand
    L.OVc = (L.CCSBabb + L.SCSBdos - L.XCSBBM - L.XCSBIBM) * q
    L.OVn = K('4.3') * L.SNH4n * q
    L.OVd = -K('2.9') * L.SNO3d * q
    L.OVges = L.OVc + L.OVn + L.OVd
    L.OVh = max(div(L.OVc + L.OVd + L.fN * L.OVn, 24), div(L.fC * (L.OVc + L.OVd) + L.OVn, 24))
    if b['denit'] and b['proc'] >= 5 and L.VdV < 1:
        L.OVh = div(L.OVh, 1 - L.VdV)
    if i == 5:
        if L.fZ == 1:
            L4 = D.L[4]
            a = div(L4.OVc, 24)
            if a > 0 and L4.TTS > 0:
                L.OVh = div(a, K('1.66') + div(K('3.92'), L4.TTS * power(P.aTh, L4.T - 15)))
        else:
            L.OVh = div(L.fZ * L.OVges, 24)
    # acid capacity
    L.SKSan = (L.SKSzb - K('0.07') * (L.SNH4zb - L.SNH4an + L.SNO3an - L.SNO3zb)
               + K('0.03') * L.XPF - P.fKS * L.Beta * L.XPF)


def _denitrification(D, i, b):
    F, P, L = D.F, D.P, D.L[i]
    x = L.VdV
    OVC = L.CCSBabb + L.SCSBdos - L.XCSBBM - L.XCSBIBM
    L.OVc = OVC
    OVdos = (1 - P.YhXc) * L.SCSBdos
    OVla = (1 - P.Yhc) * L.CCSBrab + OVdos
    proc = b['proc']
    if proc in (1, 2):
        OVCD = P.fOVd * (OVla + power(x, K('0.68')) * (OVC - OVla))
    elif proc == 3:
        OVCD = P.fOVd * OVC * x
    elif proc == 4:
        OVCD = P.fOVd * (OVla + (power(x, K('0.68')) + x) * div(OVC - OVla, 2))
    elif proc == 5:
        OVCD = P.fOVd * (OVdos + x * (OVC - OVdos))
    else:
        OVCD = zero()
    L.SNO3dmax = div(OVCD, K('2.86'))
    L.SNO3d = L.SNO3dmax if L.SNO3dmax < L.SNO3d0 else L.SNO3d0
    L.SNO3an = L.SNO3d0 - L.SNO3d
    if proc == 1:
        if i == 1:
            if L.SNO3an > 1:
                L.RF_ = div(L.SNH4n, L.SNO3an) - 1
        else:
            if L.SNO3an_ > 1:
                rf = div(L.SNH4n, L.SNO3an_) - 1
                if choice('recirculation_not_below_zero') and rf < 0:
                    rf = zero()
                L.RF_ = rf
            L.SNO3an = max(L.SNO3an, div(L.SNH4n, 1 + L.RF_))
            L.SNO3d = L.SNO3d0 - L.SNO3an
    elif proc == 2:
        share = {2: '0.44', 3: '0.28', 4: '0.2'}.get(trunc(F.nKask))
        if share:
            L.QKask_ = K(share)
        if F.nKask > 0:
            L.SNO3an = max(L.SNO3an, div(L.SNH4n * L.QKask_, 2))
        L.SNO3d = L.SNO3d0 - L.SNO3an
        L.QKask_ = L.QKask_ * 100
    elif proc in (4, 5):
        if L.SNH4n > 0 and L.QT > 0:
            L.tT_ = div(div(L.SNO3an, L.SNH4n) * F.VBB, L.QT)
        L.SNO3d = L.SNO3d0 - L.SNO3an


# ---- Secondary clarifier

def FlowShare(x):
    x = min(x, K('0.5'))
    x = max(x, div(num(1), num(3)))
    return 6 * x - 2


def CalcClarifier(D, index):
    N, E, L = D.N, D.E, D.L[index]
    pi = num(math.pi) if isinstance(zero(), float) else _decimal_pi()
    N.TSZN = L.TSAB
    if N.ISV > 0 and N.tE >= 0:
        N.TSBS = div(1000, N.ISV) * power(N.tE, div(num(1), num(3)))
    else:
        N.TSBS = 0
    N.TSRS = N.R2B * N.TSBS
    N.TSZN_ = div(N.TSRS * N.RV, 1 + N.RV)
    N.QRS = N.RV * N.QNB
    DSV = N.TSZN * N.ISV
    if N.a < 1:
        N.a = 1
    try:
        _clarifier_zones(N, DSV, pi)
    except FAULTS:
        pass
    try:
        if N.ANBEFF > 0:
            N.qSV = div(N.QNB * N.TSZN * N.ISV, N.ANBEFF)
            N.qA = div(N.QNB, N.ANBEFF)
    except FAULTS:
        pass
    try:
        _inlet_structure(N, E, L, pi)
    except FAULTS:
        pass


def _decimal_pi():
    import decimal
    # pi to 50 digits
    return decimal.Decimal('3.14159265358979323846264338327950288419716939937510')


def _clarifier_zones(N, DSV, pi):
    V23 = (div(500, 1000 - DSV) + div(DSV, 1100)) * (1 + N.RV) * N.QNB
    V4 = div(N.TSZN * N.QNB * (1 + N.RV) * N.tE, N.TSBS) if N.TSBS > 0 else zero()
    if N.NT == 1:
        N.kFlow = FlowShare(div(2 * N.HEinl, N.dNB - N.dEB)) if N.dNB > 0 else 0
        _permitted_loads(N)
        N.dNB_ = sqrt(div(4 * N.ANB_, N.a * pi) + N.dEB * N.dEB)
        N.ANB = div(pi, 4) * N.dNB * N.dNB * N.a - div(pi, 4) * N.dEB * N.dEB * N.a
        N.ANBEFF = N.ANB
        N.VNB = N.ANB * N.HNB
        _zone_depths(N, V23, V4)
    elif N.NT == 2:
        N.kFlow = 1
        N.qA_ = K('2.0')
        N.qSV_ = 650
        N.RV_ = K('1.0')
        N.ANB = div(pi, 4) * N.dNB * N.dNB * N.a - div(pi, 4) * N.dEB * N.dEB * N.a
        N.ANBEFF = N.ANB
        Vtip = div(pi * power(N.dSNB, num(3)) * N.xNB, 24)
        Vcone = div(pi * power(N.dNB, num(3)) * N.xNB, 24)
        N.VNB = div(N.dNB, 2) * div(N.dNB, 2) * pi * N.hvNB + Vcone - Vtip
        N.HNB = div(N.dNB - N.dSNB, 2) * N.xNB + N.hvNB
        hc = N.HNB - N.hvNB
        htip = div(N.dSNB * N.xNB, 2)
        A1 = div(num(1), div(pi, 4) * N.dNB * N.dNB) if N.dNB > 0 else zero()
        third = div(num(1), num(3))
        V = div(V4, N.a) + Vtip
        Z4 = power(div(3 * V * N.xNB * N.xNB, pi), third) - htip
        if Z4 > hc and A1 > 0:
            Z4 = (V - Vcone) * A1 + hc
        V = V + div(V23, N.a)
        Z24 = power(div(3 * V * N.xNB * N.xNB, pi), third) - htip
        if Z24 > hc and A1 > 0:
            Z24 = (V - Vcone) * A1 + hc
        N.HNB_ = max(K('0.5') + Z24, K('3.0'))
        N.H4 = Z4
        N.H23 = Z24 - Z4
        N.H1 = (N.HNB if N.HNB > 0 else N.HNB_) - N.H23 - N.H4
        N.HEinl = div(nearest_even(10 * (div(N.H23, 2) + N.H1)), 10)
        if div(N.HEinl, 2) > N.hvNB:
            ha = (N.HNB - N.hvNB) + div(N.dSNB, 2) * N.xNB
            if ha > 0:
                d = ha - div(N.HEinl, 2) + N.hvNB
                N.ANBEFF = div(d * d * N.ANB, ha * ha)
    elif N.NT == 3:
        N.kFlow = FlowShare(div(N.HEinl, N.lNB)) if N.lNB > 0 else 0
        _permitted_loads(N)
        if N.bNB > 0:
            N.lNB_ = div(div(N.ANB_, N.a), N.bNB)
        N.ANB = N.bNB * N.lNB * N.a
        N.ANBEFF = N.ANB
        N.VNB = N.ANB * N.HNB
        _zone_depths(N, V23, V4)


def _permitted_loads(N):
    k = trunc(6 * N.kFlow)
    N.qA_ = div(num(k), 15) + K('1.6')
    N.qSV_ = 25 * k + 500
    N.ANB_ = max(div(N.QNB, N.qA_), div(N.QNB * N.TSZN * N.ISV, N.qSV_))
    N.RV_ = div(num(k), 24) + K('0.75')


def _zone_depths(N, V23, V4):
    if N.ANB > 0:
        N.H23 = div(V23, N.ANB)
        N.H4 = div(V4, N.ANB)
    N.HNB_ = max(K('0.5') + N.H23 + N.H4, K('3.0'))
    N.H1 = (N.HNB if N.HNB > 0 else N.HNB_) - N.H23 - N.H4


def _inlet_structure(N, E, L, pi):
    q = div(div(N.QNB, 3600) * (1 + N.RV), N.a)
    E.VEB = E.taEB * q
    if N.HEinl > 0:
        if N.NT in (1, 2):
            E.dEB_ = sqrt(div(div(E.VEB * 4, pi), N.HEinl))
        elif N.bNB > 0:
            E.lEB_ = div(div(E.VEB, N.HEinl), N.bNB)
    if E.Azd > 0:
        E.vzd = div(q, E.Azd)
    T = E.TEB
    rho_w = (-K('5.828e-6') * T * T + K('3.5092e-5') * T + K('0.99988139')) * 1000
    N.rho0 = div(L.TSAB, 3) + rho_w
    E.PEB = K('0.5') * N.rho0 * E.vzd * E.vzd * q
    N.mue = (K('0.6233') * T * T - K('51.555') * T + K('1774.7')) * K('1e-6')
    if E.VEB > 0:
        E.GEB = sqrt(div(div(E.PEB, N.mue), E.VEB))
    gh = div(N.rho0 - rho_w, rho_w) * K('9.81') * E.hsEB
    width = pi * N.dEB if N.NT in (1, 2) else N.bNB
    width = div(width * N.lSEB, 100)
    if width > 0 and E.hsEB > 0:
        v = div(div(q, width), E.hsEB)
        E.FrD = div(v, sqrt(gh))


# ---- Driver

def CalcAll(D):
    for i in range(7):
        PrepareLoadCase(D, i)
        CalcLoadCase(D, i)
    CalcClarifier(D, 0)
