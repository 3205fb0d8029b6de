// The volume of requested care's generation window.
#include "reports/HX_U_REP56.h"

#include "core/data/HX_U_DM.h"

#include <QtWidgets/QProgressBar>

// Builds the requested care report in a modal window. VytvorSestavu stores the conditions and
// opens the window; kroky loads the requesters, sums them one by one and passes two in-memory
// datasets to the print function. Zadatele and MD_Zadatele are filled in the same order, so a row
// number of the dataset is also an index into the list. The codes of a requester are queried on
// demand, when the dataset moves to that row.
HX_FORMULAR(THX_F_REP56, HX_F_REP56)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Objem vyžádané péče");
}

THX_F_REP56::THX_F_REP56(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP56"), kTitulek, parent) {
  MD_Zadatele.nastavPole({QStringLiteral("typ"), QStringLiteral("zadatel"), QStringLiteral("naz"), QStringLiteral("body"),
                          QStringLiteral("kc_body"), QStringLiteral("bodyCiste"), QStringLiteral("kc_bodyCiste")});
  Q_Vykony.nastavPole({QStringLiteral("zadatel"), QStringLiteral("kod"), QStringLiteral("naz"), QStringLiteral("pocet")});
  MD_Zadatele.poPresunu = [this](int r) { DS_REP56_ZadateleValidateRow(r); };
}

THX_F_REP56::~THX_F_REP56() = default;

void THX_F_REP56::VytvorSestavu(quint16 Rok, quint16 Mesic, bool sKody, qint8 TypZad, const QString &Lekari) {
  Podminky = TPodminkyObjemu{Rok, Mesic, Lekari, TypZad, sKody};
  Den = quint16(PocetDnuMesice(Rok, Mesic));
  ShowModal();
}

void THX_F_REP56::DS_REP56_ZadateleValidateRow(int r) {
  // While kroky appends rows the flag keeps this handler from querying codes for each of them. The
  // range test covers a position outside the list, such as -1.
  if (m_pripravaSestavy || !Podminky.sKody || r < 0 || r >= Zadatele.size())
    return;
  Q_Vykony.vyprazdni();
  for (const TKodZadatele &k : KodyZadatele(spojeni(), Podminky, Zadatele[r]))
    Q_Vykony.pridej({k.zadatel, k.kod, k.naz, k.pocet});
}

void THX_F_REP56::kroky() {
  // The queries of this report give up after two minutes.
  hx::data::spust(spojeni(), QStringLiteral("set local statement_timeout = 120000"));
  m_pripravaSestavy = true;
  MD_Zadatele.vyprazdni();
  Q_Vykony.vyprazdni();
  krok(QStringLiteral("Probíhá načítání žadatelů péče..."), 0);
  Zadatele = ZadateleObjemu(spojeni(), Podminky, [this](int i, int pocet) {
    // A QProgressBar with both limits at 0 shows a busy indicator, so an empty result still gets a
    // maximum of 1.
    PB_Strpeni->setMaximum(qMax(pocet, 1));
    posun(i);
  });
  krok(QStringLiteral("Probíhá načítání hodnot výkonů jednotlivých žadatelů..."), int(Zadatele.size()));
  for (int i = 0; i < Zadatele.size(); ++i) {
    TZadatel &z = Zadatele[i];
    SectiZadatele(spojeni(), Podminky, z);
    // The values follow the field order set in the constructor, and z must already be summed here.
    MD_Zadatele.pridej({z.typ, z.zadatel, z.naz, z.body, z.kc_body.toDouble(), z.bodyCiste, z.kc_bodyCiste.toDouble()});
    posun(i + 1);
  }
  // Cleared before printing, otherwise the row handler would return early and the codes would stay
  // empty.
  m_pripravaSestavy = false;
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP56_Zadatele"), &MD_Zadatele);
  zdroj.pridej(QStringLiteral("DS_REP56_Vykony"), &Q_Vykony);
  QMap<QString, QVariant> par;
  // Month 3 of 2024 becomes "03/2024".
  par.insert(QStringLiteral("obdobi"),
             QStringLiteral("%1/%2").arg(Podminky.Mesic, 2, 10, QLatin1Char('0')).arg(Podminky.Rok, 4, 10, QLatin1Char('0')));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, Podminky.sKody ? QStringLiteral("REP56_VyzadanaPeceSKody") : QStringLiteral("REP56_VyzadanaPece"),
                par, zdroj);
}
