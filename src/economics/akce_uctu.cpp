// The accounts frame's actions, their groups, their enabling and the user's rights on the accounts.
#include "economics/akce_uctu.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

// Answers whether the user has a given right on the accounts, and creates, groups and enables the
// accounts frame's actions. The two parts are separate: povolAkce does not ask for rights, so an
// enabled action says nothing about them. vytvorAkce fills the pointers that the group lists and
// povolAkce use, so it comes first. povolAkce only ever turns actions on, which is why the
// previous state must be cleared before it.
bool PravoUctu(char uroven, const QString &titulek) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("UCTY"));
  // Any letter other than 'a', 'n' or 'z' is answered by the right p, capitals included.
  const bool ma = uroven == 'a' ? p.a : uroven == 'n' ? p.n : uroven == 'z' ? p.z : p.p;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

void TAkceUctu::vytvorAkce(QWidget *ramec) {
  const auto akce = [ramec](const char *nazev, const char *text, const char *napoveda, const QKeySequence &k = {}) {
    QAction *a = hx::ui::akceOkna(ramec, nazev, QString::fromUtf8(text), QString::fromUtf8(napoveda), k);
    // Qt then fires a key only while the focus is inside the action's widget, so the same F keys
    // elsewhere in the window do not clash.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return a;
  };
  Act_Ucty_OpravaZahlavi = akce("Act_Ucty_OpravaZahlavi", "Úprava záhlaví", "Úprava záhlaví účtu/cenového plánu",
                                QKeySequence(Qt::SHIFT | Qt::Key_F3));
  Act_Ucty_UlozeniUctu = akce("Act_Ucty_UlozeniUctu", "Uložení účtu/plánu", "Uložení účtu/cenového plánu", Qt::Key_F2);
  Act_Ucty_ZpetUcet = akce("Act_Ucty_ZpetUcet", "Zpět účet/plán", "Zpět účet/cenový plán", QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Ucty_TiskUctu = akce("Act_Ucty_TiskUctu", "Tisk účtu/plánu", "Tisk účtu za ošetření/cenového plánu ošetření", Qt::Key_F9);
  Act_Ucty_PridelCisloUctu = akce("Act_Ucty_PridelCisloUctu", "Přidělení čísla účtu/dokladu",
                                  "Přidělení čísla účtu (příjmového pokladního/daňového dokladu)");
  Act_Ucty_RegistraceTrzby = akce("Act_Ucty_RegistraceTrzby", "EET - Registrace tržby", "EET - Registrace tržby na daňový portál");
  Act_Ucty_UlozeniZahlavi = akce("Act_Ucty_UlozeniZahlavi", "Uložení", "Uložení záhlaví účtu/cenového plánu", Qt::Key_F2);
  Act_Ucty_ZpetZahlavi = akce("Act_Ucty_ZpetZahlavi", "Zpět", "Zpět záhlaví účtu/cenového plánu", Qt::Key_Escape);
  Act_Ucty_OpravaRadku = akce("Act_Ucty_OpravaRadku", "Oprava", "Oprava řádku účtu/cenového plánu", Qt::Key_F3);
  Act_Ucty_NovyRadek = akce("Act_Ucty_NovyRadek", "Nový", "Nový řádek účtu/cenového plánu", Qt::Key_F4);
  Act_Ucty_ZruseniRadku = akce("Act_Ucty_ZruseniRadku", "Zruš", "Zrušení řádku účtu/cenového plánu", Qt::Key_F5);
  Act_Ucty_UlozeniRadku = akce("Act_Ucty_UlozeniRadku", "Uložení", "Uložení řádku účtu/cenového plánu");
  Act_Ucty_ZpetRadek = akce("Act_Ucty_ZpetRadek", "Zpět", "Zpět řádek účtu/cenového plánu", Qt::Key_Escape);
  // The frame is the menu's parent and deletes it. The menu shows the same action objects as the
  // tool bars, so one setEnabled changes both.
  PABar_Polozky = new QMenu(ramec);
  PABar_Polozky->setObjectName(QStringLiteral("PABar_Polozky"));
  PABar_Polozky->addActions({Act_Ucty_OpravaRadku, Act_Ucty_NovyRadek, Act_Ucty_ZruseniRadku});
  PABar_Polozky->addSeparator();
  PABar_Polozky->addActions({Act_Ucty_UlozeniRadku, Act_Ucty_ZpetRadek});
}

QList<QAction *> TAkceUctu::akceZahlavi() const { return {Act_Ucty_OpravaZahlavi, Act_Ucty_UlozeniZahlavi, Act_Ucty_ZpetZahlavi}; }

QList<QAction *> TAkceUctu::akcePolozek() const { return {Act_Ucty_OpravaRadku, Act_Ucty_NovyRadek, Act_Ucty_ZruseniRadku}; }

QList<QAction *> TAkceUctu::akceUlozeniRadku() const { return {Act_Ucty_UlozeniRadku, Act_Ucty_ZpetRadek}; }

// Together the four groups hold every action of the struct, so disabling them all gives povolAkce
// its clean start.
QList<QAction *> TAkceUctu::akceUctu() const {
  return {Act_Ucty_UlozeniUctu, Act_Ucty_ZpetUcet, Act_Ucty_TiskUctu, Act_Ucty_PridelCisloUctu, Act_Ucty_RegistraceTrzby};
}

void TAkceUctu::povolAkce(const TStav &s) {
  if ((s.karta && !s.pacientOtevren) || !s.ucet)
    return;
  // Header editing wins if both flags are set. F2 and Escape each belong to two actions, and these
  // exclusive branches keep one of each pair enabled at most.
  if (s.zahlavi) {
    Act_Ucty_UlozeniZahlavi->setEnabled(true);
    Act_Ucty_ZpetZahlavi->setEnabled(true);
  } else if (s.radek) {
    Act_Ucty_UlozeniRadku->setEnabled(true);
    Act_Ucty_ZpetRadek->setEnabled(true);
    const bool lze = s.polozky && !s.oprava;
    Act_Ucty_UlozeniUctu->setEnabled(lze);
    Act_Ucty_TiskUctu->setEnabled(lze);
  } else {
    // The order matters: an empty std::function throws when called, so maRadek is tested first,
    // and it is asked only on a patient's page.
    const bool radek = !s.karta || !s.maRadek || s.maRadek();
    if (radek || s.novy) {
      Act_Ucty_OpravaZahlavi->setEnabled(true);
      Act_Ucty_TiskUctu->setEnabled(true);
      Act_Ucty_NovyRadek->setEnabled(true);
      Act_Ucty_OpravaRadku->setEnabled(s.polozky);
      Act_Ucty_ZruseniRadku->setEnabled(s.polozky);
      // Numbering and registration wait until no change is open. Then an account without a number
      // can get one, a numbered one can be registered, and an unnumbered plan gets neither.
      if (s.zmena) {
        Act_Ucty_UlozeniUctu->setEnabled(true);
        Act_Ucty_ZpetUcet->setEnabled(true);
      } else {
        Act_Ucty_PridelCisloUctu->setEnabled(!s.plan && !s.maCislo);
        Act_Ucty_RegistraceTrzby->setEnabled(s.maCislo);
      }
    }
  }
}
