// The results report's generation window.
#include "reports/HX_U_REP58.h"

#include <QtWidgets/QProgressBar>

// Generates the code results report from a copy of the conditions. kroky loads the groups, has
// them summed and prints from two in-memory datasets, one with groups and one with codes. Skupiny
// and MD_Skupiny share their order, which lets the row handler find the group by its row number
// and refill MD_Kody for it while the report is being produced.
HX_FORMULAR(THX_F_REP58, HX_F_REP58)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Výsledky kódů výkonů, dopravy a ZÚM");
const QStringList kPoleSkupin = {QStringLiteral("kod"),  QStringLiteral("nazev"),        QStringLiteral("body"),
                                 QStringLiteral("kc_body"), QStringLiteral("bodyCiste"), QStringLiteral("kc_bodyCiste"),
                                 QStringLiteral("pma"),  QStringLiteral("zum"),          QStringLiteral("celkemKc")};

// Builds a row for either dataset: 9 values for a group, 11 with kody set, when typKod leads and
// mno follows the name. The order has to agree with the fields set in the constructor.
QVariantList radek(const TSoucty &s, bool kody) {
  QVariantList r;
  if (kody)
    r << s.typKod;
  r << s.kod << s.nazev;
  if (kody)
    r << s.mno;
  r << s.body << s.kc_body.toDouble() << s.bodyCiste << s.kc_bodyCiste.toDouble() << s.pma.toDouble() << s.zum.toDouble()
    << s.celkemKc.toDouble();
  return r;
}
} // namespace

THX_F_REP58::THX_F_REP58(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP58"), kTitulek, parent) {
  MD_Skupiny.nastavPole(kPoleSkupin);
  QStringList kody = kPoleSkupin;
  // The insertion must precede the prepend. Index 2 is right after "nazev" now, giving typKod,
  // kod, nazev, mno; with typKod already in front it would fall before "nazev".
  kody.insert(2, QStringLiteral("mno"));
  kody.prepend(QStringLiteral("typKod"));
  MD_Kody.nastavPole(kody);
  MD_Skupiny.poPresunu = [this](int r) { DS_REP58_SkupinyValidateRow(r); };
}

THX_F_REP58::~THX_F_REP58() = default;

void THX_F_REP58::VytvorSestavu(const THX_F_REP58_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP58::DS_REP58_SkupinyValidateRow(int r) {
  // Codes are not queried during preparation, for a report without codes, or for a row outside the
  // list.
  if (m_pripravaSestavy || !Nastaveni.sestavaSKody || r < 0 || r >= Skupiny.size())
    return;
  MD_Kody.vyprazdni();
  for (const TSoucty &s : KodySkupiny(spojeni(), Nastaveni, Skupiny[r]))
    MD_Kody.pridej(radek(s, true));
}

void THX_F_REP58::kroky() {
  m_pripravaSestavy = true;
  MD_Skupiny.vyprazdni();
  MD_Kody.vyprazdni();
  if (Nastaveni.trideni != 0)
    krok(QStringLiteral("Probíhá načítání skupin..."), 0);
  else
    krok(QString(), 1);
  Skupiny = SkupinyVysledku(spojeni(), Nastaveni, [this](int i, int pocet) {
    PB_Strpeni->setMaximum(qMax(pocet, 1));
    posun(i);
  });
  krok(Nastaveni.trideni != 0 ? QStringLiteral("Probíhá načítání hodnot kódů jednotlivých skupin...")
                              : QStringLiteral("Probíhá načítání hodnot kódů..."),
       int(Skupiny.size()));
  // The callback counts from 1, so i = 1 adds Skupiny[0]. The row is copied there, which relies on
  // the sums of that group being complete when it is called.
  SectiSkupiny(spojeni(), Nastaveni, Skupiny, [this](int i, int) {
    MD_Skupiny.pridej(radek(Skupiny[i - 1], false));
    posun(i);
  });
  // From here on the row handler may query, which the printing below depends on.
  m_pripravaSestavy = false;
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP58_Skupiny"), &MD_Skupiny);
  zdroj.pridej(QStringLiteral("DS_REP58_Kody"), &MD_Kody);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(Nastaveni.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideni(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideni(Nastaveni.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuVysledku(Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek,
                Nastaveni.sestavaSKody ? QStringLiteral("REP58_VysledkySKody") : QStringLiteral("REP58_Vysledky"), par, zdroj);
}
