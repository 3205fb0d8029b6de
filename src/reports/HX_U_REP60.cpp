// The daily overview's generation window.
#include "reports/HX_U_REP60.h"

#include "core/data/HX_U_DM.h"

#include <QtWidgets/QProgressBar>

// Generates the daily overview from a copy of the conditions. kroky loads just the groups and
// starts printing; the detail rows of a group are queried when MD_Skupiny moves to it and replace
// those of the group before. The row number links MD_Skupiny to Skupiny, so both must keep the
// same order.
HX_FORMULAR(THX_F_REP60, HX_F_REP60)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Denní přehled kódů výkonů, dopravy a ZÚM");
// Shared tail of both datasets. Rows are filled by position, so a change here has to be repeated
// in each pridej call below.
const QStringList kSoucty = {QStringLiteral("body"),         QStringLiteral("kc_body"), QStringLiteral("bodyCiste"),
                             QStringLiteral("kc_bodyCiste"), QStringLiteral("pma"),     QStringLiteral("zum"),
                             QStringLiteral("celkemKc")};
} // namespace

THX_F_REP60::THX_F_REP60(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP60"), kTitulek, parent) {
  MD_Skupiny.nastavPole(QStringList{QStringLiteral("kod"), QStringLiteral("nazev")} + kSoucty);
  MD_Pacienti.nastavPole(QStringList{QStringLiteral("dat"), QStringLiteral("datNaz"), QStringLiteral("id"),
                                     QStringLiteral("priJm"), QStringLiteral("cisPojist"), QStringLiteral("kodPoj"),
                                     QStringLiteral("typKod"), QStringLiteral("kod"), QStringLiteral("nazev"),
                                     QStringLiteral("mno")} +
                         kSoucty);
  MD_Skupiny.poPresunu = [this](int r) { RvDS_REP60_SkupinyValidateRow(r); };
}

THX_F_REP60::~THX_F_REP60() = default;

void THX_F_REP60::VytvorSestavu(const THX_F_REP60_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP60::RvDS_REP60_SkupinyValidateRow(int r) {
  // There is no test for sestavaSKody: the detail rows are loaded for both variants of the report,
  // and the option just selects the report name.
  if (m_pripravaSestavy || r < 0 || r >= Skupiny.size())
    return;
  // Without this the rows of the previous group would be printed under the current one as well.
  MD_Pacienti.vyprazdni();
  for (const TRadekPrehledu &p : RadkyPrehledu(spojeni(), Nastaveni, Skupiny[r])) {
    // The insured number is shown with a hyphen after its sixth character.
    const QString cp = p.cisPojist.size() > 6 ? p.cisPojist.left(6) + QLatin1Char('-') + p.cisPojist.mid(6) : p.cisPojist;
    // Ten descriptive values and then seven sums, in the order of the constructor. A number such
    // as 1234567890 arrives here as 123456-7890; one of six characters or fewer is unchanged.
    MD_Pacienti.pridej({p.dat, p.datNaz, p.id, p.priJm, cp, p.kodPoj, p.typKod, p.kod, p.nazev, p.mno, p.body,
                        p.kc_body.toDouble(), p.bodyCiste, p.kc_bodyCiste.toDouble(), p.pma.toDouble(), p.zum.toDouble(),
                        p.celkemKc.toDouble()});
  }
}

void THX_F_REP60::kroky() {
  // The queries of this report give up after a minute.
  hx::data::spust(spojeni(), QStringLiteral("set local statement_timeout = 60000"));
  // Holds back the row handler until the group list and its dataset agree.
  m_pripravaSestavy = true;
  MD_Skupiny.vyprazdni();
  MD_Pacienti.vyprazdni();
  krok(Nastaveni.trideni != 0 ? QStringLiteral("Probíhá načítání skupin...") : QString(), 1);
  Skupiny = SkupinyPrehledu(spojeni(), Nastaveni, [this](int i, int pocet) {
    // Keeps the bar's maximum at 1 or more, even when no group is found.
    PB_Strpeni->setMaximum(qMax(pocet, 1));
    posun(i);
  });
  // The groups are not summed in this window. The seven zeros keep the row as long as the field
  // list, whose last seven fields are kSoucty.
  for (const TSkupinaPrehledu &s : Skupiny)
    MD_Skupiny.pridej({s.kod, s.nazev, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  // Has to come before printing, which fills MD_Pacienti through the row handler.
  m_pripravaSestavy = false;
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("RvDS_REP60_Skupiny"), &MD_Skupiny);
  zdroj.pridej(QStringLiteral("RvDS_REP60_Pacienti"), &MD_Pacienti);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(Nastaveni.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideniPrehledu(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniPrehledu(Nastaveni.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuPrehledu(Nastaveni));
  // Passed as the text "true" or "false", not as a boolean.
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek,
                Nastaveni.sestavaSKody ? QStringLiteral("REP60_DenniPrehledSKody") : QStringLiteral("REP60_DenniPrehled"), par,
                zdroj);
}
