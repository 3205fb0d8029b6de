// The administration windows in the window catalogue, the rights check and the message boxes they share.
#include "ui/session/okna_spravy.h"

#include "core/data/HX_U_DM.h"
#include "core/session/archiv.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/infra/zprava.h"
#include "ui/session/HX_F_DB01.h"
#include "ui/session/HX_F_SYS03.h"
#include "ui/session/HX_F_SYS04.h"
#include "ui/session/HX_F_UZI01.h"
#include "ui/session/HX_F_UZI03.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>

namespace hx::session {

void RegistrujOknaSpravy() {
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_UZI01(), [](const QString &) {
    Vytvor_HX_F_UZI01();
    if (HX_F_UZI01)
      HX_F_UZI01->ZobrazCiselnik();
  });
  k.zapis(Zapis_HX_F_UZI03());
  k.zapis(Zapis_HX_F_SYS03(), [](const QString &) { vstupyOken().archivaceDatabaze(); });
  k.zapis(Zapis_HX_F_SYS04());
  vstupyOken().archivaceDatabaze = [] {
    Vytvor_HX_F_SYS03();
    const bool ok = HX_F_SYS03 && HX_F_SYS03->ArchivaceDatabaze();
    Uvolni_HX_F_SYS03();
    return ok;
  };
  vstupyOken().obnovaDatabaze = [](const QString &userName, const QString &password) {
    Vytvor_HX_F_SYS04();
    if (HX_F_SYS04)
      HX_F_SYS04->ObnovaDatabaze(userName, password);
    Uvolni_HX_F_SYS04();
  };
  k.zapis(Zapis_HX_F_DB01());
  vstupyOken().upgradeDB = [](const QString &userName, const QString &password, bool &nabidnoutObnovu) {
    Vytvor_HX_F_DB01();
    bool ok = false;
    nabidnoutObnovu = false;
    if (HX_F_DB01)
      ok = HX_F_DB01->SpustUpgradeDB(userName, password, nabidnoutObnovu);
    Uvolni_HX_F_DB01();
    return ok;
  };
}

bool MaPravo(const QString &kod, TTypOpravneni typ, const QString &titulek) {
  if (HX_F_DMOPR && HX_F_DM) {
    const TRec_PANZ panz = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, kod);
    const bool ma = typ == OpravneniProhlizeni ? panz.p : typ == OpravneniAktualizace ? panz.a : typ == OpravneniNovy ? panz.n : panz.z;
    if (ma)
      return true;
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
    return false;
  }
  Zprava(nullptr, QMessageBox::Critical, titulek, QStringLiteral("K této operaci nemáte oprávnění."));
  return false;
}

QMessageBox::StandardButton Zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka, QMessageBox::StandardButton vychozi) {
  return hx::ui::zobrazZpravu(okno, {ikona, titulek, text, tlacitka, vychozi});
}

bool ZobrazChybuZadani(QWidget *okno, const ChybaZadani &chyba) {
  if (chyba.ok())
    return true;
  Zprava(okno, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.text);
  QWidget *pole = chyba.pole.isEmpty() ? nullptr : okno->findChild<QWidget *>(chyba.pole);
  if (!pole)
    return false;
  for (QWidget *w = pole; w && w != okno; w = w->parentWidget())
    if (auto *stranky = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      if (const int i = stranky->indexOf(w); i >= 0)
        stranky->setCurrentIndex(i);
  pole->setFocus();
  return false;
}

void NapojPrubeh(hx::ui::TOknoPrubehu &okno, Prubeh &prubeh) {
  hx::ui::TOknoPrubehu *o = &okno;
  prubeh.log = [o](const QString &r) { o->zapisLog(r); };
  prubeh.chyba = [o](const QString &t, const QString &x) { o->zprava(QMessageBox::Critical, t, x); };
  prubeh.informace = [o](const QString &t, const QString &x) { o->zprava(QMessageBox::Information, t, x); };
  prubeh.varovani = [o](const QString &t, const QString &x) { o->zprava(QMessageBox::Warning, t, x); };
  prubeh.cekani = [] { QCoreApplication::processEvents(); };
}

} // namespace hx::session
