// The practice's positive list over PozitivniListy, joined with the drug codebook valid at each entry's start.
#include "codebooks/browse/HX_U_PZL01.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "ui/filtry/filtry.h"

#include <QtGui/QAction>

HX_FORMULAR(THX_F_PZL01, HX_F_PZL01)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisPozitivnihoListu() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_PZL01");
  p.slovo = QStringLiteral("CisPZL");
  p.titulek = QStringLiteral("Pozitivní list");
  p.menu = QStringLiteral("Pozitivní list");
  // The picker serves prescribing, yet it shows the practice's list: it asks for the list's own right.
  p.prava = {QStringLiteral("CISPZL")};
  p.tabulka = QStringLiteral("PozitivniListy");
  p.alias = QStringLiteral("pzl");
  p.triKod = QStringLiteral("Pořadí, Kód");
  p.triNazev = QStringLiteral("Pořadí, Název");
  p.vyber = QStringLiteral("Výběr léčivého přípravku");
  p.zpozdeniHledani = 400;
  p.trideniNaGrid = false;
  p.rozvrzeni = TRozvrzeni::SUKL;
  p.hodnoceniVZP = true;
  p.popisHledani = QStringLiteral("Zadejte kód, název, atc skupinu:");
  p.sloupce = {{"hodnoceniPL_VZP", "PL VZP", 40, false, {}, true},
               {"poradi", "Pořadí", 50},
               {"kod", "Kód", 60},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"atc", "ATC skup.", 70},
               {"naz", "Název", 300},
               {"dop", "Doplněk názvu", 250}};
  return p;
}

/// The ATC group as the list stores it: letters a to z in upper case.
QString velkaAtc(QString text) {
  for (QChar &c : text)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 'a' + 'A');
  return text;
}

} // namespace

THX_F_PZL01::THX_F_PZL01(QWidget *parent) : TProhlizecCiselniku(popisPozitivnihoListu(), parent) {
  sestav();
  // The list has no selection settings; the command and the lent button stay disabled.
  Act_Filtr->setEnabled(false);
}

bool THX_F_PZL01::VyberCiselnikModal(const QString &typCisLec, TRec_PozitivniListy &Rec) {
  return VyberCiselnikModal(typCisLec, QString(), Rec);
}

bool THX_F_PZL01::VyberCiselnikModal(const QString &typCisLec, const QString &atc, TRec_PozitivniListy &Rec) {
  TypCisLec = typCisLec;
  Atc = atc;
  QSqlRecord r;
  const bool vybrano = vyberModal(r);
  if (!vyberDoZaznamu(vybrano, r, Rec_PozitivniListy))
    return false;
  Rec = Rec_PozitivniListy;
  return true;
}

void THX_F_PZL01::sestavDotaz(TDotaz &d) const {
  const QString dnes = FormatujSQLDatum(hx::ui::filtr::dnes());
  d.sloupce = QStringLiteral("pzl.*, cisLec.naz, cisLec.dop");
  d.sloupce += ZobrazovatHodnoceniPL_VZP ? QStringLiteral(", GetHodnoceniPL_VZP(pzl.kod, %1) as hodnoceniPL_VZP").arg(dnes)
                                         : QStringLiteral(", cast(0 as smallint) as hodnoceniPL_VZP");
  // The name is that of the drug codebook's row valid at the entry's first day.
  d.zdroj = QStringLiteral("PozitivniListy as pzl left join %1 as cisLec on pzl.kod = cisLec.kod and pzl.datz >= "
                           "cisLec.datz and pzl.datz <= cisLec.datu")
                .arg(TypCisLec == QLatin1String("SUKL") ? QStringLiteral("V_SuklLP") : QStringLiteral("CisVZP_HVLP"));
  if (TypFiltr == TypFiltrNazev && !FiltrNazev.isEmpty()) {
    const QString zacatek = HledatUprostredRetezce ? QStringLiteral("%") : QString();
    d.podminky << QStringLiteral("(%1 or (pzl.atc like %2))")
                      .arg(podminkaHledani(QStringLiteral("cisLec.naz"), FiltrNazev, HledatUprostredRetezce),
                           FormatujSQLRetezec(zacatek + velkaAtc(FiltrNazev) + QLatin1Char('%')));
  } else if (TypFiltr == TypFiltrKod && !FiltrKod.isEmpty()) {
    d.podminky << podminkaHledani(QStringLiteral("pzl.kod"), FiltrKod, HledatUprostredRetezce);
  }
  if (!Atc.isEmpty())
    d.pevnePodminky << QStringLiteral("(pzl.atc = %1)").arg(FormatujSQLRetezec(Atc));
  // Only the entries valid today.
  d.pevnePodminky << QStringLiteral("(pzl.datz <= %1 and pzl.datu >= %1)").arg(dnes);
  d.poradi = Trideni() == TrideniKod ? QStringLiteral("pzl.poradi, pzl.kod, cisLec.datz")
                                     : QStringLiteral("pzl.poradi, cisLec.naz, pzl.kod, cisLec.datz");
}

QString THX_F_PZL01::hodnotaDoplneni(const QString &napsano) const {
  if (TypFiltr == TypFiltrKod)
    return Radky().hodnota(0, QStringLiteral("kod")).toString();
  const QString nazev = Radky().hodnota(0, QStringLiteral("naz")).toString();
  if (napsano.toUpper() == nazev.left(napsano.size()).toUpper())
    return nazev;
  const QString atc = Radky().hodnota(0, QStringLiteral("atc")).toString();
  return napsano.toUpper() == atc.left(napsano.size()).toUpper() ? atc : QString();
}

QColor THX_F_PZL01::pozadiBunky(int, int sloupec) const {
  // Every entry is one of the practice's positive list.
  if (model()->sloupce().value(sloupec).pole == QLatin1String("hodnoceniPL_VZP"))
    return {};
  return hx::ciselniky::BarvaHodnoceniPZL(1);
}
