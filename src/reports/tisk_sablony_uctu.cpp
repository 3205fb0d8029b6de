// The print step of the template reports on accounts and fees.
#include "reports/tisk_sablony_uctu.h"

#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "reports/ucty_sestavy.h"
#include "ui/infra/zprava.h"

namespace hx::sestavy {

// ids must be found non-empty before ids.first() is read, and HX_F_FastRep non-null before its
// variables are filled. Nothing reaches the report until the whole test passes, so a false return
// leaves no variable or function behind.
bool TiskPrvniSablony(QWidget *okno, const QString &titulek, const QString &klic, const QMap<QString, QVariant> &promenne,
                      const QList<hx::tisk::FunkceProgramu> &funkce) {
  QStringList ids, jmena;
  QUuid vychozi;
  SeznamTiskovychSablon(klic, ids, jmena, vychozi);
  // These reports take the first template of their key, without offsets and without naming the report.
  if (!HX_F_FastRep || ids.isEmpty() || !hx::tisk::PripravReport(QUuid(ids.first()), false, QString())) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, titulek,
                                QStringLiteral("Tisková šablona \"%1\" nebyla nalezena; nic se netiskne.").arg(klic)});
    return false;
  }
  for (auto it = promenne.cbegin(); it != promenne.cend(); ++it)
    HX_F_FastRep->FR_Report.Variables.insert(it.key(), it.value());
  HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), hx::tisk::TextCopyright());
  for (const hx::tisk::FunkceProgramu &f : funkce)
    hx::tisk::zapisFunkci(f);
  // The destructor unhooks the functions on leaving the scope, also by an exception. The closures
  // from tiskniSablonu hold the window's pointer, so they must not stay registered after the run.
  // The loop takes each f by copy because the list is const.
  struct Odpojeni {
    const QList<hx::tisk::FunkceProgramu> &funkce;
    ~Odpojeni() {
      for (hx::tisk::FunkceProgramu f : funkce) {
        f.volani = nullptr;
        hx::tisk::zapisFunkci(f);
      }
    }
  } odpojeni{funkce};
  hx::tisk::SpustReport(true, false, QString(), 0);
  return true;
}

// Counts runs of equal keys, so the query has to keep a group's rows together. Keys A, A, B, C, C
// give skupin 3 and skupinSVice 2; no rows give 0 and 0.
TSkupinySablony SpocitejSkupiny(TDatasetSestavy &d) {
  TSkupinySablony v;
  qint32 radku = 0;
  QString posledni;
  for (int i = 0; i < d.pocetRadku(); ++i) {
    d.presun(i);
    // The separator keeps code "1" with name "23" apart from code "12" with name "3".
    const QString k = d.FieldByName(QStringLiteral("kodTri")).toString() + QLatin1Char('\x1f') +
                      d.FieldByName(QStringLiteral("nazTri")).toString();
    if (i == 0 || k != posledni) {
      v.skupinSVice += radku > 1;
      ++v.skupin;
      radku = 0;
      posledni = k;
    }
    ++radku;
  }
  // No key change follows the last group, so it is closed here.
  v.skupinSVice += radku > 1;
  return v;
}

void OdpojRadky(TDatasetSestavy *d) {
  if (!d)
    return;
  d->AfterScroll = nullptr;
  d->OnCalcFields = nullptr;
  d->Close();
  d->Connection.clear();
}

} // namespace hx::sestavy

void TOknoSablonySouctu::tiskniSablonu(TDatasetSestavy *d, const hx::sestavy::TPodminka &dotaz, const QString &klic,
                                       QMap<QString, QVariant> promenne) {
  using namespace hx::sestavy;
  d->Close();
  d->Connection = spojeni().connectionName();
  d->SQL = dotaz.sql;
  d->Parametry = dotaz.hodnoty;
  d->OnCalcFields = [](TDatasetSestavy &r) { VypocitejPoleUctu(r); };
  d->Open();
  const TSkupinySablony skupiny = SpocitejSkupiny(*d);
  // Set only after the counting pass, which itself walks all the rows, so that posun follows the
  // print run alone.
  d->AfterScroll = [this](TDatasetSestavy &r) { posun(r.RecNo()); };
  krok(QString(), d->pocetRadku());
  VynulujSoucetSkupiny();
  VynulujSoucetCelkem();
  promenne.insert(QStringLiteral("PocetSkupin"), skupiny.skupin);
  promenne.insert(QStringLiteral("PocetSkupinSVice"), skupiny.skupinSVice);
  // Calling through the member pointer still dispatches virtually, so the derived window's
  // override runs.
  const auto funkce = [this](const char *nazev, void (TOknoSablonySouctu::*f)()) {
    return hx::tisk::FunkceProgramu{QLatin1String(nazev), QStringLiteral("procedure %1()").arg(QLatin1String(nazev)),
                                    [this, f](const QVariantList &) {
                                      (this->*f)();
                                      return QVariant();
                                    }};
  };
  TiskPrvniSablony(this, titulek(), klic, promenne,
                   {funkce("ZapocitejPolozkuDoSouctu", &TOknoSablonySouctu::ZapocitejPolozkuDoSouctu),
                    funkce("VynulujSoucetSkupiny", &TOknoSablonySouctu::VynulujSoucetSkupiny),
                    funkce("VynulujSoucetCelkem", &TOknoSablonySouctu::VynulujSoucetCelkem)});
  // Runs whether or not a template was found, since d holds a handler with this window's pointer.
  OdpojRadky(d);
}
