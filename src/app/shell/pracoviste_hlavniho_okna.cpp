// The workplace of the main window's session: the choice of the workplace, the status panels of what the
// session units load, the told windows and the processing period.
#include "app/shell/pracoviste_hlavniho_okna.h"

#include "app/shell/HX_F_VyberPracoviste.h"
#include "app/shell/okno_pracoviste.h"
#include "app/shell/stav_hlavniho_okna.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/ciselniky_sezeni.h"
#include "core/session/parametry_sezeni.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QDate>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <optional>

void TPracovisteHlavnihoOkna::VolbaPracoviste(const QString &Pracoviste) {
  THX_F_DM &dm = *HX_F_DM;
  const hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  if (JeOtevrenyFormular(QStringLiteral("HX_F_DESK01")))
    if (const auto *r = k.najdi(QStringLiteral("HX_F_DESK01")); r && r->pripravaZmenaPracoviste &&
                                                                 !r->pripravaZmenaPracoviste())
      return;
  if (JeOtevrenyFormular(QStringLiteral("HX_F_REG03")))
    if (const auto *r = k.najdi(QStringLiteral("HX_F_REG03")); r && r->uvolni)
      r->uvolni();

  QString kod = Pracoviste;
  if (kod.isEmpty() && c->CisAktPracoviste) {
    if (c->CisAktPracoviste->PocetPolozek() == 1) {
      kod = c->CisAktPracoviste->ZjistiKod_Index(0);
    } else if (c->CisAktPracoviste->PocetPolozek() >= 2) {
      QString vyber = dm.Rec_Akt_Pracoviste.kod;
      if (HX_F_VyberPracoviste && HX_F_VyberPracoviste->VyberPracoviste(vyber, *c->CisAktPracoviste))
        kod = vyber;
      else
        kod = dm.Rec_Akt_Pracoviste.kod;
    }
  }

  dm.Rec_Akt_Pracoviste = TRec_CisPrac{};
  // The provider number and the user's bindings belong to the workplace: a workplace that has none
  // must not go on with those of the previous one.
  dm.Rec_Param_DokPoj.ICP.clear();
  dm.Rec_Param_DokPoj.Stredisko.clear();
  dm.Rec_Param_DokPoj.Ordinace.clear();
  dm.Rec_Param_DokPoj.PSymbol.clear();
  o->nastavPanel(TPanelStavu::ICP, QStringLiteral("IČP: "));
  o->nastavPanel(TPanelStavu::Pracoviste, QStringLiteral("Pracoviště: "));
  s->ChybneParametry.clear();
  if (!kod.isEmpty()) {
    dm.Rec_Akt_Pracoviste.kod = kod;
    NactiParametryPracoviste();
  }
  o->NactiCiselnikyPracoviste();
  NactiNastaveniPracovisteUzivatele();
  NactiParametryUzivatele();
  if (!s->ChybneParametry.isEmpty()) {
    ZapisUdalostAplikace(Log_Warning, QStringLiteral("Parametry pracoviště"),
                         QStringLiteral("Nečitelné hodnoty parametrů: ") +
                             s->ChybneParametry.join(QStringLiteral(", ")));
    o->Zprava(QMessageBox::Warning, QStringLiteral("Parametry pracoviště"),
              QStringLiteral(
                  "Některé parametry pracoviště nemají platnou hodnotu, použity jsou jejich výchozí hodnoty:\n\n") +
                  s->ChybneParametry.join(QLatin1Char('\n')));
  }

  // The workplace-dependent windows are told, from the last to the first of the frame.
  QMdiSubWindow *aktivni = o->mdiArea()->activeSubWindow();
  bool pozornost = false;
  const QList<QMdiSubWindow *> okna = o->mdiArea()->subWindowList();
  for (auto i = okna.crbegin(); i != okna.crend(); ++i) {
    const QWidget *w = (*i)->widget();
    if (!w)
      continue;
    const QString nazev = w->objectName();
    for (const char *n : {"HX_F_REG01", "HX_F_DESK01", "HX_F_POZVANKY01", "HX_F_JIZDY01"}) {
      if (nazev != QLatin1String(n) || !JeOtevrenyFormular(nazev))
        continue;
      if (const auto *r = k.najdi(nazev); r && r->zmenaPracoviste) {
        pozornost = r->zmenaPracoviste() || pozornost;
        hx::session::zpracujUdalosti();
      }
    }
  }
  if (!pozornost && aktivni && o->mdiArea()->subWindowList().contains(aktivni)) {
    aktivni->show();
    o->mdiArea()->setActiveSubWindow(aktivni);
  }
}

void TPracovisteHlavnihoOkna::ZmenaPrirazeniUzivatele() {
  if (!s->UzivatelPrihlasen)
    return;
  o->NastavPanelUzivatele();
  // A session that only sets up users has no workplace to work at until the user signs in again.
  if (s->PouzeSpravaUzivatelu)
    return;
  THX_F_DM &dm = *HX_F_DM;
  c->nactiPrirazeni(s->spojeni(), dm.Rec_Akt_Uzivatel.UserName);
  // The workplace stays while the user may still work there; a user who had none (the first
  // administrator after the first-run walk) gets his new one, or the choice of them, at once.
  if (dm.Rec_Akt_Pracoviste.kod.isEmpty() || !c->CisAktPracoviste->KontrolaKod(dm.Rec_Akt_Pracoviste.kod))
    VolbaPracoviste(QString());
  else
    o->NactiCiselnikyPracoviste();
  o->NastavMenuPrihlasen();
  const hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  for (const hx::session::TOknoKatalogu &r : k.okna())
    if (r.zmenaPrirazeni && JeOtevrenyFormular(r.nazev))
      r.zmenaPrirazeni();
}

void TPracovisteHlavnihoOkna::NactiParametryPracoviste() {
  THX_F_DM &dm = *HX_F_DM;
  const std::optional<QString> icp = hx::session::NactiParametryPracoviste(s->spojeni(), dm, s->ChybneParametry);
  o->nastavPanel(TPanelStavu::Pracoviste, QStringLiteral("Pracoviště: ") + dm.Rec_Akt_Pracoviste.naz);
  if (icp)
    o->nastavPanel(TPanelStavu::ICP, QStringLiteral("IČP: ") + *icp);
}

void TPracovisteHlavnihoOkna::NactiNastaveniPracovisteUzivatele() {
  if (const std::optional<QString> icp =
          hx::session::NactiNastaveniPracovisteUzivatele(s->spojeni(), *HX_F_DM, s->ChybneParametry))
    o->nastavPanel(TPanelStavu::ICP, QStringLiteral("IČP: ") + *icp);
}

void TPracovisteHlavnihoOkna::NactiParametryUzivatele() {
  hx::session::NactiParametryUzivatele(s->spojeni(), *HX_F_DM, s->ChybneParametry);
}

void TPracovisteHlavnihoOkna::NastavObdobiZpracovani() {
  THX_F_DM &dm = *HX_F_DM;
  const QDate dnes = QDate::currentDate();
  if (dm.Rec_ProvozniParam.ObdZpracSystem) {
    dm.Rec_Akt_Obdobi.rok = qint16(dnes.year());
    dm.Rec_Akt_Obdobi.mesic = qint8(dnes.month());
  } else {
    dm.Rec_Akt_Obdobi.rok = qint16(dm.Akt_Parametry->Rec_Parametry.obdobi.rok);
    dm.Rec_Akt_Obdobi.mesic = qint8(dm.Akt_Parametry->Rec_Parametry.obdobi.mesic);
  }
  o->nastavPanel(TPanelStavu::Obdobi, QStringLiteral("Období: %1/%2")
                                          .arg(dm.Rec_Akt_Obdobi.rok, 4, 10, QLatin1Char('0'))
                                          .arg(dm.Rec_Akt_Obdobi.mesic, 2, 10, QLatin1Char('0')));
  if (dm.Rec_Akt_Obdobi.rok != dnes.year() || dm.Rec_Akt_Obdobi.mesic != dnes.month())
    o->Zprava(QMessageBox::Warning, QStringLiteral("Období zpracování"),
              QStringLiteral("Pozor, aktuální datum neodpovídá nastavenému období zpracování!\n\nNastavte provozní "
                             "parametry v nabídce Aplikace -> Uživatelské parametry."));
}
