// The prescribed medicines overview's generation window.
#include "reports/HX_U_REP62.h"

#include <QtWidgets/QProgressBar>

// Generates the prescribed medicines overview from a copy of the conditions. kroky loads the
// groups, sums each one, copies it to MD_Skupiny and then prints. The codes of a group go to
// MD_Kody when the dataset moves to its row, with the row number used as the index into Skupiny.
HX_FORMULAR(THX_F_REP62, HX_F_REP62)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled předepsaných léčivých přípravků");
} // namespace

THX_F_REP62::THX_F_REP62(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP62"), kTitulek, parent) {
  // Rows are added by position, so the field order here and the pridej calls below have to change
  // together.
  MD_Skupiny.nastavPole({QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("maxi"), QStringLiteral("mfc"),
                         QStringLiteral("pocRec")});
  MD_Kody.nastavPole({QStringLiteral("typKod"), QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("mno"),
                      QStringLiteral("maxi"), QStringLiteral("mfc")});
  MD_Skupiny.poPresunu = [this](int r) { DS_REP62_SkupinyValidateRow(r); };
}

THX_F_REP62::~THX_F_REP62() = default;

void THX_F_REP62::VytvorSestavu(const THX_F_REP62_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP62::DS_REP62_SkupinyValidateRow(int r) {
  // Nothing is queried while the groups are being prepared, when the report has no codes, or when
  // the row lies outside Skupiny.
  if (m_pripravaSestavy || !Nastaveni.sestavaSKody || r < 0 || r >= Skupiny.size())
    return;
  // MD_Kody holds one group at a time; the rows of the last one are dropped first.
  MD_Kody.vyprazdni();
  for (const TSouctyLeku &s : KodySkupinyLeku(spojeni(), Nastaveni, Skupiny[r]))
    MD_Kody.pridej({s.typKod, s.kod, s.nazev, s.mno, s.maxi.toDouble(), s.mfc.toDouble()});
}

void THX_F_REP62::kroky() {
  m_pripravaSestavy = true;
  MD_Skupiny.vyprazdni();
  MD_Kody.vyprazdni();
  krok(Nastaveni.trideni != 0 ? QStringLiteral("Probíhá načítání skupin...") : QString(), 1);
  Skupiny = SkupinyLeku(spojeni(), Nastaveni, [this](int i, int pocet) {
    // An empty result gives a maximum of 1, which keeps the bar from turning into a busy
    // indicator.
    PB_Strpeni->setMaximum(qMax(pocet, 1));
    posun(i);
  });
  krok(Nastaveni.trideni != 0 ? QStringLiteral("Probíhá načítání hodnot kódů jednotlivých skupin...")
                              : QStringLiteral("Probíhá načítání hodnot kódů..."),
       int(Skupiny.size()));
  for (int i = 0; i < Skupiny.size(); ++i) {
    // The group is summed in place, and its row is built from the same element afterwards. Adding
    // the row earlier would copy the values from before the summing.
    SectiSkupinuLeku(spojeni(), Nastaveni, Skupiny[i]);
    const TSouctyLeku &s = Skupiny[i];
    MD_Skupiny.pridej({s.kod, s.nazev, s.maxi.toDouble(), s.mfc.toDouble(), s.pocRec});
    // Progress counts finished groups, so the last of 5 groups reports 5.
    posun(i + 1);
  }
  // Lets the row handler work during printing; with the flag still set MD_Kody would stay empty.
  m_pripravaSestavy = false;
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP62_Skupiny"), &MD_Skupiny);
  zdroj.pridej(QStringLiteral("DS_REP62_Kody"), &MD_Kody);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(Nastaveni.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideniLeku(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniLeku(Nastaveni.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuLeku(Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  // The option chooses between two named reports, while both get the same parameters and datasets.
  tiskSestavy()(this, kTitulek,
                Nastaveni.sestavaSKody ? QStringLiteral("REP62_VysledkyRecSKody") : QStringLiteral("REP62_VysledkyRec"), par,
                zdroj);
}
