// The commissions' generation window.
#include "reports/HX_U_REP54.h"

#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/zprava.h"

#include <QtCore/QSaveFile>
#include <QtWidgets/QProgressBar>

// Works out the commissions of requesters for one month, writes the bank payment file if wanted,
// and prints the result. kroky fills Zadatele in three passes (loading, sums, commissions) and
// then calls the replaceable print step. The default step, tiskSablony, copies the requesters into
// a report dataset and, whenever the report moves to another row, loads that requester's codes
// into a second dataset. A failed bank file ends the run with an exception before printing.
HX_FORMULAR(THX_F_REP54, HX_F_REP54)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Provize z vyžádané péče");
}

THX_F_REP54::THX_F_REP54(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP54"), kTitulek, parent) {
  // Set at construction, so kroky can call the step without testing it; a caller may replace it
  // before VytvorSestavu.
  tisk = [](THX_F_REP54 &o) { o.tiskSablony(); };
}

THX_F_REP54::~THX_F_REP54() {
  // The handler captures this window, while the dataset belongs to the module. It is dropped here
  // too in case an exception skipped the end of tiskSablony.
  if (HX_F_DM_REP)
    if (TDatasetSestavy *z = HX_F_DM_REP->Komponenta(QStringLiteral("REP54_MD_Zadatele")))
      z->AfterScroll = nullptr;
}

void THX_F_REP54::VytvorSestavu(quint16 Rok, quint16 Mesic, const QString &SouborProBanku, bool VygenerovatSouborProBanku,
                                bool sKody, const QString &Lekari) {
  // Filled by position, in an order that differs from the parameters: the doctors come third and
  // the file name last.
  Podminky = TPodminkyProvize{Rok, Mesic, Lekari, sKody, VygenerovatSouborProBanku, SouborProBanku};
  ShowModal();
}

QString THX_F_REP54::TextVybery() const {
  // Pads the month to two digits and the year to four: month 3 of 2024 gives "Období: 03/2024".
  QString t = QStringLiteral("Období: %1/%2").arg(Podminky.Mesic, 2, 10, QLatin1Char('0')).arg(Podminky.Rok, 4, 10, QLatin1Char('0'));
  if (!Podminky.Lekari.isEmpty())
    t += QStringLiteral("\nVýběr provádějících lékařů/pracovišť: ") + Podminky.Lekari;
  return t;
}

void THX_F_REP54::kroky() {
  // While this is set, the row handler in tiskSablony ignores row changes.
  m_pripravaSestavy = true;
  krok(QStringLiteral("Probíhá načítání smluvních žadatelů péče..."), 0);
  Zadatele = ZadateleProvize(spojeni(), Podminky, [this](int i, int pocet) {
    // The count is known only once loading has begun. At least 1 is used, because a QProgressBar
    // with both limits at 0 shows an endless busy state.
    PB_Strpeni->setMaximum(qMax(pocet, 1));
    posun(i);
  });
  krok(QStringLiteral("Probíhá načítání hodnot výkonů jednotlivých žadatelů..."), int(Zadatele.size()));
  for (int i = 0; i < Zadatele.size(); ++i) {
    SectiProvizi(spojeni(), Podminky, Zadatele[i]);
    posun(i + 1);
  }
  krok(QStringLiteral("Probíhá výpočet provizí..."), int(Zadatele.size()));
  // A separate pass after the sums, since the commission of a requester is worked out from the
  // record filled above.
  for (int i = 0; i < Zadatele.size(); ++i) {
    VypoctiProviziZadatele(spojeni(), Zadatele[i]);
    posun(i + 1);
  }
  if (Podminky.VygenerovatSouborProBanku) {
    TPrikazce p;
    if (HX_F_DM && HX_F_DM->Akt_Parametry) {
      const auto &r = HX_F_DM->Akt_Parametry->Rec_Parametry;
      p = TPrikazce{r.nazev, r.banka.b_ucet, r.banka.b_kod, r.banka.b_oznaceniPrikazce, r.banka.b_oznaceniUctuPrikazce};
    }
    const QByteArray obsah = SouborPrikazu(p, PlatbyProvize(Zadatele), Dnes.isValid() ? Dnes : QDate::currentDate());
    QSaveFile f(Podminky.SouborProBanku);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). When a step
    // fails, the later ones are skipped and a file already standing under that name keeps its
    // content.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
      throw std::runtime_error(QStringLiteral("Soubor pro banku '%1' nelze zapsat.").arg(Podminky.SouborProBanku).toStdString());
  }
  m_pripravaSestavy = false;
  krok(QStringLiteral("Probíhá vytvoření sestavy..."), int(Zadatele.size()));
  tisk(*this);
}

void THX_F_REP54::tiskSablony() {
  if (!HX_F_DM_REP || !HX_F_FastRep)
    return;
  TDatasetSestavy *z = HX_F_DM_REP->Komponenta(QStringLiteral("REP54_MD_Zadatele"));
  TDatasetSestavy *v = HX_F_DM_REP->Komponenta(QStringLiteral("REP54_Q_Vykony"));
  if (!z || !v)
    return;
  const QSqlDatabase db = spojeni();
  // The codes of a requester: code, name and count over the valid lines of the month.
  const auto dotazKodu = [this, db](const TZadatelProvize &zadatel) {
    TPodminky c;
    c.pridej(QStringLiteral("((dok.neplatny is null) or (dok.neplatny != 1))"));
    c.pridej(QStringLiteral("((vyk.neplatny is null) or (vyk.neplatny != 1))"));
    c.pridej(QStringLiteral("(dok.rok = ? and dok.mesic = ?)"), {int(Podminky.Rok), int(Podminky.Mesic)});
    // Both bounds are inclusive: a code list row counts only if it is valid on the accounting
    // date, which picks the name in force at that time.
    c.pridej(QStringLiteral("(cisVyk.datz::date <= ? and cisVyk.datu::date >= ?)"),
             {Podminky.DatumUctovani(), Podminky.DatumUctovani()});
    c.pridej(PodminkaRozsahuText(Podminky.Lekari, QStringLiteral("dok.icp")));
    for (const TDatovePravo &p : kDatovaPrava)
      c.pridej(PodminkaDatovehoPrava(QLatin1String(p.kod), QLatin1String(p.sloupec)));
    c.pridej(PodminkaZadateleProvize(db, Podminky, zadatel));
    const TPodminka w = c.spoj();
    // Type 1 is matched by the department column, every other type by the workplace column. The
    // name is put into the select, grouping and ordering alike.
    const QString sloupec = zadatel.typ == 1 ? QStringLiteral("dok.stredZad") : QStringLiteral("dok.icpZad");
    return TPodminka{QStringLiteral("select %1 as zadatel, vyk.kod, sum(vyk.pocet) as pocet, cisVyk.naz from PojVykony vyk join "
                                    "PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl join CisVZP_Vykony cisVyk on "
                                    "cisVyk.kod = vyk.kod where %2 group by %1, vyk.kod, cisVyk.naz order by %1, vyk.kod")
                         .arg(sloupec, w.sql),
                     w.hodnoty};
  };
  // With codes a requester without any code line is left out of the printout.
  QList<int> tisknout;
  for (int i = 0; i < Zadatele.size(); ++i) {
    // Without codes no query is run here and every requester is printed.
    if (Podminky.sKody) {
      const TPodminka q = dotazKodu(Zadatele[i]);
      if (!hx::data::spust(db, q.sql, q.hodnoty).next())
        continue;
    }
    tisknout << i;
  }
  // Clears the rows of an earlier run, as the dataset lives in the module and outlasts this
  // window.
  z->EmptyTable();
  z->Open();
  for (const int i : std::as_const(tisknout)) {
    const TZadatelProvize &r = Zadatele[i];
    z->Append({{QStringLiteral("typ"), r.typ},
               {QStringLiteral("zadatel"), r.zadatel},
               {QStringLiteral("pro_tab"), r.pro_tab},
               {QStringLiteral("naz"), r.naz},
               {QStringLiteral("b_ucet"), r.b_ucet},
               {QStringLiteral("bodyCiste"), r.bodyCiste ? QVariant(*r.bodyCiste) : QVariant()},
               {QStringLiteral("kc_bodyCiste"), r.kc_bodyCiste ? QVariant(r.kc_bodyCiste->toDouble()) : QVariant()},
               {QStringLiteral("procenta"), r.procenta ? QVariant(*r.procenta) : QVariant()},
               {QStringLiteral("provize"), r.provize ? QVariant(r.provize->toDouble()) : QVariant()},
               {QStringLiteral("provizePrikUh"), r.provizePrikUh}});
  }
  // Attached only after the rows are filled, so appending does not start a query per row. RecNo
  // counts from 0 over the printed rows, and tisknout leads back to Zadatele: if the second of
  // three requesters was left out, tisknout is {0, 2} and row 1 belongs to Zadatele[2].
  z->AfterScroll = [this, v, db, tisknout, dotazKodu](TDatasetSestavy &d) {
    const int r = d.RecNo();
    if (m_pripravaSestavy || r < 0 || r >= tisknout.size())
      return;
    posun(tisknout[r]);
    const TPodminka q = dotazKodu(Zadatele[tisknout[r]]);
    // Closed before its connection, text and values change, then opened again for the new
    // requester.
    v->Close();
    v->Connection = db.connectionName();
    v->SQL = q.sql;
    v->Parametry = q.hodnoty;
    v->Open();
  };
  if (hx::tisk::PripravVychoziReport(QStringLiteral("REP54_ProvizeZVyzadanePece"), kTitulek)) {
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("sestavaSKody"), Podminky.sKody);
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextVybery"), TextVybery());
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), hx::tisk::TextCopyright());
    hx::tisk::SpustReport(true, false, QString(), 0);
  } else {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulek,
                                QStringLiteral("Tisková šablona \"REP54_ProvizeZVyzadanePece\" nebyla nalezena; nic se netiskne.")});
  }
  // The handler refers to this window and this run's list, so it must not stay on the shared
  // dataset.
  z->AfterScroll = nullptr;
  v->Close();
  v->Connection.clear();
}
