// The registrations overview's generation window.
#include "reports/HX_U_REP64.h"

#include "core/common/HX_U_FCE_RC.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtWidgets/QProgressBar>

#include <memory>

// Generates the registrations overview: kroky loads the groups by doctor and insurer and then
// calls the `tisk` step, which is tiskSablony unless replaced. Printing is driven by the report
// engine rather than by a loop here. tiskSablony puts the groups into a dataset of the HX_F_DM_REP
// module and hooks its AfterScroll, so that each move to a group row reopens the registrations
// query and refills the two summary tables. The hooks use this window's Nastaveni and Skupiny, so
// they must be removed before the window goes.
HX_FORMULAR(THX_F_REP64, HX_F_REP64)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled registrací pacientů");
const QString kSablona = QStringLiteral("REP64_TiskPrehleduRegistraciPacientu");

TDatasetSestavy *dataset(const char *nazev) {
  // Null when the report data module does not exist; callers test the result before using it.
  return HX_F_DM_REP ? HX_F_DM_REP->Komponenta(QLatin1String(nazev)) : nullptr;
}

// Fills one summary table for one doctor or insurer, whose code goes into every row under the
// column `klic`. Bands of 3 patients with 4.5 units and 2 patients with 2.0 give the rows N, H, P,
// P, C, the last with 5 and 6.5. With no bands the table is opened empty, without even a title
// row. `d` must not be null.
void naplnSouhrn(TDatasetSestavy *d, const char *klic, const QString &kod, const QList<TPasmoRegistraci> &pasma) {
  d->EmptyTable();
  // The template prints a summary as its title ("N"), column header ("H"), one row per band ("P") and total ("C").
  const auto radek = [&](const char *druh, const QVariantMap &hodnoty) {
    QVariantMap r = hodnoty;
    r.insert(QLatin1String(klic), kod);
    r.insert(QStringLiteral("druh"), QLatin1String(druh));
    d->Append(r);
  };
  if (!pasma.isEmpty()) {
    radek("N", {});
    radek("H", {});
    int pacientu = 0;
    double jednic = 0;
    for (const TPasmoRegistraci &p : pasma) {
      radek("P", {{QStringLiteral("vekOd"), p.vekOd},
                  {QStringLiteral("vekDo"), p.vekDo},
                  {QStringLiteral("vekIndex"), p.vekIndex},
                  {QStringLiteral("pocPac"), p.pocPac},
                  {QStringLiteral("pocJednic"), p.pocJednic}});
      pacientu += p.pocPac;
      jednic += p.pocJednic;
    }
    radek("C", {{QStringLiteral("pocPac"), pacientu}, {QStringLiteral("pocJednic"), jednic}});
  }
  d->Open();
}
} // namespace

THX_F_REP64::THX_F_REP64(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP64"), kTitulek, parent) {
  // The window comes in as an argument instead of being captured, so a replacement step can reach
  // the same public data.
  tisk = [](THX_F_REP64 &o) { o.tiskSablony(); };
}

THX_F_REP64::~THX_F_REP64() {
  // The datasets belong to the HX_F_DM_REP module, not to this window, and their hooks capture
  // `this`. A hook left behind would be called on a destroyed window.
  for (const char *n : {"REP64_MD_SkupinyRegistraci", "REP64_Q_Registrace"})
    if (TDatasetSestavy *d = dataset(n)) {
      d->AfterScroll = nullptr;
      d->OnCalcFields = nullptr;
      d->Close();
      d->Connection.clear();
    }
}

void THX_F_REP64::VytvorSestavu(const THX_F_REP64_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP64::kroky() {
  krok(QStringLiteral("Probíhá načítání skupin registrací..."), 0);
  Skupiny = SkupinyRegistraci(spojeni(), Nastaveni);
  krok(QStringLiteral("Probíhá vytvoření sestavy..."), int(Skupiny.size()));
  tisk(*this);
}

void THX_F_REP64::tiskSablony() {
  TDatasetSestavy *sk = dataset("REP64_MD_SkupinyRegistraci");
  TDatasetSestavy *reg = dataset("REP64_Q_Registrace");
  TDatasetSestavy *sl = dataset("REP64_MD_TiskSouhrnPacientuLekar");
  TDatasetSestavy *sp = dataset("REP64_MD_TiskSouhrnPacientuPojistovna");
  if (!sk || !reg || !sl || !sp || !HX_F_FastRep)
    return;
  sk->EmptyTable();
  // Row i of the dataset must stay Skupiny[i]: AfterScroll uses the record number as an index into
  // the list, so the two may not be sorted or filtered separately.
  for (const TSkupinaRegistraci &s : Skupiny)
    sk->Append({{QStringLiteral("kodICL"), s.kodICL},
                {QStringLiteral("nazLek"), s.nazLek},
                {QStringLiteral("lekar"), s.lekar},
                {QStringLiteral("kodPoj"), s.kodPoj},
                {QStringLiteral("nazPoj"), s.nazPoj},
                {QStringLiteral("pojistovna"), s.pojistovna},
                {QStringLiteral("tiskZahlaviPojistovna"), s.tiskZahlaviPojistovna},
                {QStringLiteral("tiskSouhrnPojistovna"), s.tiskSouhrnPojistovna},
                {QStringLiteral("tiskZahlaviLekar"), s.tiskZahlaviLekar},
                {QStringLiteral("tiskSouhrnLekar"), s.tiskSouhrnLekar}});
  const QSqlDatabase db = spojeni();
  // Shared by both hooks: the running summaries are advanced in AfterScroll, while OnCalcFields
  // reads their indexes.
  auto souhrny = std::make_shared<TSouhrnyRegistraci>(db, Nastaveni, Skupiny);
  // Registrations are read on the same connection as the groups and the summaries.
  reg->Connection = db.connectionName();
  reg->OnCalcFields = [this, souhrny](TDatasetSestavy &d) {
    const QString rodCis = d.FieldByName(QStringLiteral("rodCis")).toString();
    const bool archiv = d.FieldByName(QStringLiteral("archiv")).toInt() != 0;
    const int vek = VekRegistrace(d.FieldByName(QStringLiteral("datNar")).toDate(), rodCis, Nastaveni.keDni);
    // A number of up to six characters gives an empty text; only a longer one is formatted for
    // print.
    d.NastavPole(QStringLiteral("rodCisTxt"), rodCis.size() > 6 ? FormatujRodneCislo(rodCis) : QString());
    d.NastavPole(QStringLiteral("pacient"),
                 SestavJmeno(d.FieldByName(QStringLiteral("titul")).toString(), d.FieldByName(QStringLiteral("prijmeni")).toString(),
                             d.FieldByName(QStringLiteral("jmeno")).toString(), d.FieldByName(QStringLiteral("titulZa")).toString()));
    d.NastavPole(QStringLiteral("vek"), vek);
    d.NastavPole(QStringLiteral("vekIndex"),
                 IndexRegistrace(souhrny->indexy(), d.FieldByName(QStringLiteral("kodReg")).toString(), vek,
                                 PocitanaRegistrace(archiv, d.FieldByName(QStringLiteral("stavReg")).toString())));
  };
  // The print engine moves through the group rows more than once (a pass for the page count, footers of the
  // group before): a row counts into the running summaries once, and each move shows that row's registrations
  // and the summaries it printed the first time.
  using TTisk = QPair<QList<TPasmoRegistraci>, QList<TPasmoRegistraci>>;
  auto tiskRadku = std::make_shared<QHash<int, TTisk>>();
  sk->AfterScroll = [this, souhrny, tiskRadku, reg, sl, sp](TDatasetSestavy &d) {
    const int r = d.RecNo();
    // The record number counts from 0; a position outside the list leaves the registrations and
    // summaries as they are.
    if (r < 0 || r >= Skupiny.size())
      return;
    if (souhrny->radek(r)) {
      posun(r);
      // Both band lists are kept under the row number, because the next counted row changes what
      // `souhrny` holds.
      tiskRadku->insert(r, {souhrny->TiskLekar, souhrny->TiskPojistovna});
    }
    const TPodminka q = DotazRegistraci(Nastaveni, Skupiny[r]);
    // The query is closed before its text and parameters are replaced, then opened again for the
    // group just reached.
    reg->Close();
    reg->SQL = q.sql;
    reg->Parametry = q.hodnoty;
    reg->Open();
    // Taken from the stored lists, not from `souhrny`. After moves to rows 0, 1 and 0 again, the
    // summaries belong to row 1, but row 0 still gets its own bands. A row with nothing stored
    // gives two empty lists and so two empty tables.
    const TTisk t = tiskRadku->value(r);
    naplnSouhrn(sl, "kodICL", Skupiny[r].kodICL, t.first);
    naplnSouhrn(sp, "kodPoj", Skupiny[r].kodPoj, t.second);
  };
  // Opened only now, with both hooks in place, so that no move to a group can pass without its
  // registrations and summaries.
  sk->Open();
  if (hx::tisk::PripravVychoziReport(kSablona, kTitulek)) {
    // The switches are handed to the template as the texts "true" and "false", not as booleans.
    auto pravda = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
    v.insert(QStringLiteral("nevypisovatPac"), pravda(Nastaveni.nevypisovatPac));
    v.insert(QStringLiteral("seskupeniLekari"), pravda(Nastaveni.seskupeniLekari));
    v.insert(QStringLiteral("seskupeniPojistovny"), pravda(Nastaveni.seskupeniPojistovny));
    v.insert(QStringLiteral("TextVybery"), TextVyberuRegistraci(Nastaveni));
    v.insert(QStringLiteral("TextCopyright"), hx::tisk::TextCopyright());
    hx::tisk::SpustReport(true, false, QString(), 0);
  } else {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulek,
                                QStringLiteral("Tisková šablona \"%1\" nebyla nalezena; nic se netiskne.").arg(kSablona)});
  }
  // Runs whether or not the template was found. Clearing the hooks also lets go of the shared
  // summaries, and they have to stay set until SpustReport has returned, since the engine moves
  // through the groups during it.
  sk->AfterScroll = nullptr;
  reg->OnCalcFields = nullptr;
  reg->Close();
  reg->Connection.clear();
  sk->Close();
}
