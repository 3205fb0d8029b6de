// The invoice cost allocation's generation window.
#include "reports/HX_U_REP88.h"

#include <QtWidgets/QProgressBar>

// Hands a list of invoices to the report and works out the allocation of an invoice when the
// report moves onto it. kroky loads Faktury and copies them to Q_Faktury in the same order; a move
// in Q_Faktury then calls Q_FakturyAfterScroll, which replaces the contents of MD_Polozky. The
// allocation is read during the report run, so the connection has to stay usable until the report
// call returns.
HX_FORMULAR(THX_F_REP88, HX_F_REP88)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Rozúčtování faktur");
} // namespace

THX_F_REP88::THX_F_REP88(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP88"), kTitulek, parent) {
  Q_Faktury.nastavPole({QStringLiteral("id"), QStringLiteral("cisFak"), QStringLiteral("rok"), QStringLiteral("mesic"),
                        QStringLiteral("celkem"), QStringLiteral("datVys"), QStringLiteral("platceKodPoj"),
                        QStringLiteral("platceNaz1"), QStringLiteral("platceNaz2"), QStringLiteral("platceNazev")});
  MD_Polozky.nastavPole({QStringLiteral("kodTri"), QStringLiteral("nazTri"), QStringLiteral("body"), QStringLiteral("kcBody"),
                         QStringLiteral("pma"), QStringLiteral("zum"), QStringLiteral("prepocteneKcBody"),
                         QStringLiteral("celkemKc")});
  Q_Faktury.poPresunu = [this](int r) { Q_FakturyAfterScroll(r); };
}

THX_F_REP88::~THX_F_REP88() = default;

void THX_F_REP88::VytvorSestavu(const THX_F_REP88_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP88::Q_FakturyAfterScroll(int r) {
  // Once the report is finished, further moves cause no new calculation. The range test also
  // covers an empty list, where no row number is valid.
  if (SestavaDokoncena || r < 0 || r >= Faktury.size())
    return;
  // MD_Polozky holds one invoice at a time, so the previous rows go before the new ones are added.
  MD_Polozky.vyprazdni();
  for (const TPolozkaRozuctovani &p : RozuctujFakturu(spojeni(), Nastaveni, Faktury[r]))
    MD_Polozky.pridej({p.kodTri, p.nazTri, p.body, p.kcBody.toDouble(), p.pma.toDouble(), p.zum.toDouble(),
                       p.prepocteneKcBody.toDouble(), p.celkemKc.toDouble()});
  // Rows count from 0 and the progress from 1: with three invoices, row 2 moves it to 3, the full
  // length.
  posun(r + 1);
}

void THX_F_REP88::kroky() {
  // Cleared first, since a value left from an earlier run would block the allocation.
  SestavaDokoncena = false;
  Q_Faktury.vyprazdni();
  MD_Polozky.vyprazdni();
  // Row r of Q_Faktury and Faktury[r] must be the same invoice, so the list is not to be sorted or
  // filtered separately.
  Faktury = FakturyRozuctovani(spojeni(), Nastaveni);
  krok(QString(), int(Faktury.size()));
  for (const TFakturaRozuctovani &f : Faktury)
    Q_Faktury.pridej({f.id.toString(QUuid::WithoutBraces), f.cisFak, f.rok, f.mesic, f.celkem.toDouble(), f.datVys,
                      f.platceKodPoj, f.platceNaz1, f.platceNaz2, f.platceNazev});
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP88_Faktury"), &Q_Faktury);
  zdroj.pridej(QStringLiteral("DS_REP88_Polozky"), &MD_Polozky);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("Trideni"), TextTrideniRozuctovani(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniRozuctovani(Nastaveni.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuRozuctovani(Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP88_RozuctovaniFaktur"), par, zdroj);
  SestavaDokoncena = true;
}
