// The release table of the data interface and the choice of layouts by release and by line length.
#include "billing/codec/datove_rozhrani.h"

#include <QtCore/QDate>

#include <array>

namespace {

// Dates as yyyymmdd; 0 is "no window".
struct Vydani {
  const char *verze;
  int platnostOd;
  int platnostDo;
  int prechodOd;
  int prechodDo;
};

constexpr int kBezZacatku = 1;
constexpr int kBezKonce = 99991231;

// DR62_032022 was published without a validity; it is taken as valid from the end of the release
// before it to the start of the one after it, so that the start-up check warns outside that span.
constexpr std::array<Vydani, TDatoveRozhrani_Count> kVydani = {{
    {"", kBezZacatku, 20060630, 0, 0},
    {"", 20060701, 20061231, 0, 0},
    {"", 20070101, 20090630, 0, 0},
    {"", 20090701, 20100310, 0, 0},
    {"", 20100101, 20111231, 0, 0},
    {"6.2.19", 20120101, 20120331, 0, 0},
    {"6.2.20", 20120401, 20120630, 0, 0},
    {"6.2.21", 20120701, 20130531, 0, 0},
    {"6.2.22", 20130601, 20130701, 20130601, 20130630},
    {"6.2.23", 20130701, 20131231, 20130715, 20130731},
    {"6.2.24", 20140101, 20140930, 20140115, 20140131},
    {"6.2.28", 20141001, 20141231, 20141015, 20141231},
    {"6.2.29", 20150101, 20151231, 20150115, 20150215},
    {"6.2.30", 20160101, 20160630, 20160115, 20160215},
    {"6.2.31", 20160701, 20161231, 20160715, 20160915},
    {"6.2.32", 20170101, 20170630, 20170115, 20170315},
    {"6.2.33", 20170701, 20180228, 20170710, 20171015},
    {"6.2.34", 20180301, 20180331, 20180310, 20180415},
    {"6.2.35", 20180401, 20180630, 20180410, 20180715},
    {"6.2.36", 20180701, 20181231, 20180710, 20180815},
    {"6.2.37", 20190101, 20190930, 20190110, 20190215},
    {"6.2.38", 20191001, 20191231, 20191010, 20191115},
    {"6.2.39", 20200101, 20200531, 20200110, 20200315},
    {"6.2.40", 20200601, 20201231, 20200610, 20200915},
    {"6.2.41", 20210101, 20210831, 20210110, 20210315},
    {"6.2.42", 20210901, 20220228, 20210910, 20220131},
    {"6.2.43", 20220301, 20231231, 20220310, 20220430},
    {"6.2.44", 20240101, 20240630, 20240110, 20240430},
    {"6.2.45", 20240701, 20250115, 20240710, 20240930},
    {"6.2.46", 20250115, kBezKonce, 20250110, 20250131},
}};

int den(TDateTime datum) {
  const QDate d = datum.toDate();
  return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

bool platne(TDatoveRozhrani dr) { return int(dr) >= 0 && int(dr) < TDatoveRozhrani_Count; }

} // namespace

bool JeDatoveRozhraniPlatne(TDatoveRozhrani dr, TDateTime datum) {
  if (!platne(dr))
    return false;
  const int d = den(datum);
  const Vydani &v = kVydani[size_t(dr)];
  return d != 0 && d >= v.platnostOd && d <= v.platnostDo;
}

std::optional<TDatoveRozhrani> NajdiPrechodDatovehoRozhrani(TDateTime datum) {
  const int d = den(datum);
  for (int i = 0; i < TDatoveRozhrani_Count; ++i) {
    const Vydani &v = kVydani[size_t(i)];
    if (v.prechodOd != 0 && d >= v.prechodOd && d <= v.prechodDo)
      return TDatoveRozhrani(i);
  }
  return std::nullopt;
}

QString TextVerzeDatovehoRozhrani(TDatoveRozhrani dr) {
  return platne(dr) ? QString::fromLatin1(kVydani[size_t(dr)].verze) : QString();
}

namespace hx::billing::kdav {

VerzeVykonu01 verzeVykonu01(TDatoveRozhrani dr) {
  return dr >= DatoveRozhrani_DR62_072018 ? VerzeVykonu01::DR62_072018 : VerzeVykonu01::Zakladni;
}

VerzeLeciva03 verzeLeciva03(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_042012)
    return VerzeLeciva03::DR62_042012;
  if (dr >= DatoveRozhrani_DR62_072009)
    return VerzeLeciva03::DR62_072009;
  if (dr >= DatoveRozhrani_DR6_072006)
    return VerzeLeciva03::DR6_072006;
  return VerzeLeciva03::DR6;
}

VerzeLeciva03s verzeLeciva03s(TDatoveRozhrani dr) {
  return dr >= DatoveRozhrani_DR6_072006 ? VerzeLeciva03s::DR6_072006 : VerzeLeciva03s::DR6;
}

VerzeDokladu14 verzeDokladu14(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_092021)
    return VerzeDokladu14::DR62_092021;
  if (dr >= DatoveRozhrani_DR62_012017)
    return VerzeDokladu14::DR62_012017;
  if (dr >= DatoveRozhrani_DR62_062013)
    return VerzeDokladu14::DR62_062013;
  return VerzeDokladu14::Zakladni;
}

VerzePomucky14 verzePomucky14(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_102019)
    return VerzePomucky14::DR62_102019;
  if (dr >= DatoveRozhrani_DR62_012015)
    return VerzePomucky14::DR62_012015;
  return VerzePomucky14::Zakladni;
}

VerzeDokladu34 verzeDokladu34(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_042018)
    return VerzeDokladu34::DR62_042018;
  if (dr >= DatoveRozhrani_DR62_072009)
    return VerzeDokladu34::DR62_072009;
  return VerzeDokladu34::DR6;
}

VerzeDokladu36 verzeDokladu36(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_012010)
    return VerzeDokladu36::DR62_012010;
  if (dr >= DatoveRozhrani_DR62)
    return VerzeDokladu36::DR62;
  return VerzeDokladu36::DR6;
}

VerzeVykonu36 verzeVykonu36(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_072024)
    return VerzeVykonu36::DR62_072024;
  if (dr >= DatoveRozhrani_DR62_012010)
    return VerzeVykonu36::DR62_012010;
  if (dr >= DatoveRozhrani_DR62_072009)
    return VerzeVykonu36::DR62_072009;
  return VerzeVykonu36::DR6;
}

std::pair<QString, QString> verzeDavky(const QString &dtyp, TDatoveRozhrani dr) {
  const QString v = TextVerzeDatovehoRozhrani(dr);
  if (v.isEmpty())
    return {};
  if (dtyp == u"98")
    return {QStringLiteral("01:") + v, QStringLiteral("03:") + v};
  if (dtyp == u"81")
    return {QStringLiteral("01s:") + v, QStringLiteral("03s:") + v};
  if (dtyp == u"90")
    return {QStringLiteral("06:") + v, QStringLiteral("03:") + v};
  for (const char *t : {"05", "12", "14", "34", "36", "80"}) {
    if (dtyp == QLatin1String(t))
      return {dtyp + QLatin1Char(':') + v, QString()};
  }
  return {};
}

bool hlavickaSVerzemi(const QString &dvdr1, const QString &dvdr2) { return !dvdr1.isEmpty() || !dvdr2.isEmpty(); }

bool jeHlavickaSVerzemi(qsizetype delkaVety) { return delkaVety == 88; }

std::optional<VerzeLeciva03> verzeLeciva03ZDelky(qsizetype delkaVety) {
  switch (delkaVety) {
  case 38: return VerzeLeciva03::DR6;
  case 40: return VerzeLeciva03::DR6_072006;
  case 45: return VerzeLeciva03::DR62_042012;
  default: return std::nullopt;
  }
}

std::optional<VerzeLeciva03s> verzeLeciva03sZDelky(qsizetype delkaVety) {
  switch (delkaVety) {
  case 42: return VerzeLeciva03s::DR6;
  case 44: return VerzeLeciva03s::DR6_072006;
  default: return std::nullopt;
  }
}

} // namespace hx::billing::kdav
