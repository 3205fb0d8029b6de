// The print step of the template reports on accounts and fees.
#include "reports/tisk_sablony_uctu.h"

#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/zprava.h"

namespace hx::sestavy {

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

TSkupinySablony SpocitejSkupiny(TDatasetSestavy &d) {
  TSkupinySablony v;
  qint32 radku = 0;
  QString posledni;
  for (int i = 0; i < d.pocetRadku(); ++i) {
    d.presun(i);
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
  v.skupinSVice += radku > 1;
  return v;
}

} // namespace hx::sestavy
