"""The loss-reserving procedures in exact rational arithmetic, step by step as
the engine states them: the true values their answers are checked against."""
import json
from decimal import Decimal, localcontext
from fractions import Fraction

DBL_MIN = Fraction(2.2250738585072014e-308)
DBL_MAX = Fraction(1.7976931348623157e308)


def exact(x):
    """A number as the engine reads it: the double nearest to its text."""
    return Fraction(float(x))


def triangle(T):
    if isinstance(T, str):
        T = json.loads(T)
    return [[exact(c) for c in row] for row in T]


def development_factors(T, simple_average):
    n = len(T)
    ldf = []
    for k in range(n - 1):
        m = n - 1 - k
        if simple_average:
            ldf.append(sum((T[i][k + 1] / T[i][k] for i in range(m)), Fraction(0)) / m)
        else:
            ldf.append(sum(T[i][k + 1] for i in range(m)) / sum(T[i][k] for i in range(m)))
    cdf = [Fraction(1)] * n
    for k in range(n - 2, -1, -1):
        cdf[k] = ldf[k] * cdf[k + 1]
    return ldf, cdf


def latest_diagonal(T):
    n = len(T)
    return [T[i][n - 1 - i] for i in range(n)]


def projected(T, simple_average):
    ldf, cdf = development_factors(T, simple_average)
    n = len(T)
    latest = latest_diagonal(T)
    ultimate = [latest[i] * cdf[n - 1 - i] for i in range(n)]
    return ldf, cdf, latest, ultimate


def chain_ladder_factors(T):
    ldf, cdf = development_factors(triangle(T), False)
    return {"ldf": ldf, "cdf": cdf}


def chain_ladder_reserve(T):
    _, _, latest, ultimate = projected(triangle(T), False)
    reserve = [u - l for u, l in zip(ultimate, latest)]
    return {"ultimate": ultimate, "reserve": reserve, "total_reserve": sum(reserve, Fraction(0))}


def chain_ladder_simple_average(T):
    ldf, _, latest, ultimate = projected(triangle(T), True)
    return {"ldf": ldf, "ultimate": ultimate, "total_reserve": sum((u - l for u, l in zip(ultimate, latest)), Fraction(0))}


def square_root(q):
    with localcontext() as ctx:
        ctx.prec = 50
        ctx.Emax = 10 ** 6
        ctx.Emin = -10 ** 6
        return (Decimal(q.numerator) / Decimal(q.denominator)).sqrt()


def mack_standard_error(T):
    T = triangle(T)
    n = len(T)
    f, _ = development_factors(T, False)
    sigma2 = []
    for k in range(n - 1):
        nk = n - 1 - k
        if nk >= 2:
            sigma2.append(sum(T[i][k] * (T[i][k + 1] / T[i][k] - f[k]) ** 2 for i in range(nk)) / (nk - 1))
        else:
            a, b = sigma2[-1], sigma2[-2]
            sigma2.append(min(a * a / b, a, b) if b > 0 else Fraction(0))
    S = [sum(T[i][k] for i in range(n - 1 - k)) for k in range(n - 1)]
    Q = []
    for i in range(n):
        row = T[i][:n - i]
        for j in range(n - i, n):
            row.append(row[-1] * f[j - 1])
        Q.append(row)
    mse = []
    for i in range(n):
        t = sum((sigma2[k] / (f[k] * f[k]) * (1 / Q[i][k] + 1 / S[k]) for k in range(n - 1 - i, n - 1)), Fraction(0))
        mse.append(Q[i][n - 1] ** 2 * t)
    total = Fraction(0)
    for i in range(n):
        later = sum((Q[j][n - 1] for j in range(i + 1, n)), Fraction(0))
        t = sum((2 * sigma2[k] / (f[k] * f[k]) / S[k] for k in range(n - 1 - i, n - 1)), Fraction(0))
        total += mse[i] + Q[i][n - 1] * later * t
    return {"se": [square_root(m) for m in mse], "total_se": square_root(total), "sigma2": sigma2}


def expected_loss_ratio_reserves(T, P, elr):
    n = len(T)
    _, cdf = development_factors(T, False)
    latest = latest_diagonal(T)
    reserve = [P[i] * elr * (1 - 1 / cdf[n - 1 - i]) for i in range(n)]
    ultimate = [latest[i] + reserve[i] for i in range(n)]
    return {"ultimate": ultimate, "reserve": reserve, "total_reserve": sum(reserve, Fraction(0))}


def premiums(P):
    return [exact(p) for p in (json.loads(P) if isinstance(P, str) else P)]


def bornhuetter_ferguson(T, P, elr):
    return expected_loss_ratio_reserves(triangle(T), premiums(P), exact(elr))


def cape_cod(T, P):
    T, P = triangle(T), premiums(P)
    n = len(T)
    _, cdf = development_factors(T, False)
    used_up = sum(P[i] / cdf[n - 1 - i] for i in range(n))
    elr = sum(latest_diagonal(T)) / used_up
    return {"elr": elr, **expected_loss_ratio_reserves(T, P, elr)}


PROCEDURES = {
    "act_chain_ladder_factors": lambda i: chain_ladder_factors(i["T"]),
    "act_chain_ladder_reserve": lambda i: chain_ladder_reserve(i["T"]),
    "act_chain_ladder_simple_average": lambda i: chain_ladder_simple_average(i["T"]),
    "act_mack_standard_error": lambda i: mack_standard_error(i["T"]),
    "act_bornhuetter_ferguson": lambda i: bornhuetter_ferguson(i["T"], i["P"], i["elr"]),
    "act_cape_cod": lambda i: cape_cod(i["T"], i["P"]),
}


def is_normal(t):
    return DBL_MIN <= abs(t) <= DBL_MAX


def off_values(key, inputs, values):
    """The outputs of a SOLVED answer that are off by more than 1e-9 relative
    from their true values, where those are normal doubles."""
    true = PROCEDURES[key](inputs)
    off = []
    for name, t in true.items():
        got = values[name]
        pairs = zip(t, got) if isinstance(t, list) else [(t, got)]
        for idx, (tv, gv) in enumerate(pairs):
            tv = Fraction(tv)
            if not is_normal(tv):
                continue
            gv = Fraction(Decimal(str(gv)))
            if abs(gv - tv) > abs(tv) / 10 ** 9:
                off.append((name, idx, float(tv), str(gv)))
    return off
