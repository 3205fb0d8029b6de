// The travel log frame's actions and their enabling.
#include "economics/akce_jizd.h"

#include "ui/infra/akce_okna.h"

#include <QtGui/QAction>

// Builds the travel log frame's actions and works out which of them can be used in a given state.
// vytvorAkce has to run first, since povolAkce goes through the pointers it fills. povolAkce
// remembers nothing between calls: it switches the log's actions off and turns on those that the
// passed TStav allows. Several actions share a key, so the enabling also decides which of them the
// key reaches.
void TAkceVykazuJizd::vytvorAkce(QWidget *ramec) {
  const auto akce = [ramec](const char *nazev, const QString &text, const QKeySequence &klavesa = {}, const QString &tip = {}) {
    return hx::ui::akceOkna(ramec, nazev, text, tip, klavesa, hx::ui::VolbaAkce::TipZTitulku);
  };
  Act_Vykazy_OpravaZahlavi = akce("Act_Vykazy_OpravaZahlavi", QStringLiteral("Úprava záhlaví"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
  // F2 also belongs to Act_Vykazy_UlozeniZahlavi. povolAkce enables that one only while the header
  // is edited and this one only outside that mode, so the key stays unambiguous.
  Act_Vykazy_UlozeniVykazu = akce("Act_Vykazy_UlozeniVykazu", QStringLiteral("Uložení výkazu"), Qt::Key_F2);
  Act_Vykazy_ZpetVykaz = akce("Act_Vykazy_ZpetVykaz", QStringLiteral("Zpět výkaz"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Vykazy_TiskVykazu = akce("Act_Vykazy_TiskVykazu", QStringLiteral("Tisk výkazů"), Qt::Key_F9);
  Act_Vykazy_NastaveniPrehledu = akce("Act_Vykazy_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  Act_Vykazy_NastaveniTisku = akce("Act_Vykazy_NastaveniTisku", QStringLiteral("Nastavení tisku výkazu"));
  // povolAkce does not touch this action, so it stays disabled whatever the state.
  Act_Vykazy_NastaveniTisku->setEnabled(false);
  Act_Vykazy_UlozeniZahlavi = akce("Act_Vykazy_UlozeniZahlavi", QStringLiteral("Uložení"), Qt::Key_F2);
  Act_Vykazy_ZpetZahlavi = akce("Act_Vykazy_ZpetZahlavi", QStringLiteral("Zpět"), Qt::Key_Escape);
  Act_Vykazy_OpravaRadku = akce("Act_Vykazy_OpravaRadku", QStringLiteral("Oprava"), Qt::Key_F3);
  Act_Vykazy_NovyRadek_Za = akce("Act_Vykazy_NovyRadek_Za", QStringLiteral("Nový (za)"), Qt::Key_F4);
  Act_Vykazy_NovyRadek_Pred = akce("Act_Vykazy_NovyRadek_Pred", QStringLiteral("Nový (před)"), Qt::Key_Insert);
  Act_Vykazy_ZruseniRadku = akce("Act_Vykazy_ZruseniRadku", QStringLiteral("Zruš"), Qt::Key_F5);
  Act_Vykazy_RadekNahoru = akce("Act_Vykazy_RadekNahoru", QStringLiteral("▲"), {}, QStringLiteral("Posun nahoru"));
  Act_Vykazy_RadekDolu = akce("Act_Vykazy_RadekDolu", QStringLiteral("▼"), {}, QStringLiteral("Posun dolů"));
  Act_Vykazy_KartaPacienta = akce("Act_Vykazy_KartaPacienta", QStringLiteral("Karta pacienta"));
  Act_Vykazy_UlozeniRadku = akce("Act_Vykazy_UlozeniRadku", QStringLiteral("Uložení"));
  Act_Vykazy_ZpetRadek = akce("Act_Vykazy_ZpetRadek", QStringLiteral("Zpět"), Qt::Key_Escape);
  Act_KartotekaVyber = akce("Act_KartotekaVyber", QStringLiteral("Výběr pacienta"), Qt::Key_Return);
  Act_KartotekaZpet = akce("Act_KartotekaZpet", QStringLiteral("Zpět"), Qt::Key_Escape);
}

void TAkceVykazuJizd::povolAkce(const TStav &s) {
  // An action missing from this list keeps its enabling from the previous call. The two settings
  // actions are left out because no state governs them, the two search actions because they are
  // set at the end.
  const QList<QAction *> vsechny{Act_Vykazy_OpravaZahlavi, Act_Vykazy_UlozeniVykazu, Act_Vykazy_ZpetVykaz,   Act_Vykazy_TiskVykazu,
                                 Act_Vykazy_UlozeniZahlavi, Act_Vykazy_ZpetZahlavi, Act_Vykazy_OpravaRadku, Act_Vykazy_NovyRadek_Za,
                                 Act_Vykazy_NovyRadek_Pred, Act_Vykazy_ZruseniRadku, Act_Vykazy_RadekNahoru, Act_Vykazy_RadekDolu,
                                 Act_Vykazy_KartaPacienta, Act_Vykazy_UlozeniRadku, Act_Vykazy_ZpetRadek};
  for (QAction *a : vsechny)
    a->setEnabled(false);
  const bool prazdny = s.pocet == 0;
  if (s.rezim == RezimUpravaZahlaviVykazuJizd) {
    Act_Vykazy_UlozeniZahlavi->setEnabled(true);
    Act_Vykazy_ZpetZahlavi->setEnabled(true);
  } else if (s.rezim == RezimUpravaRadkyVykazuJizd) {
    Act_Vykazy_UlozeniRadku->setEnabled(true);
    Act_Vykazy_ZpetRadek->setEnabled(true);
    // From the line editor the whole log can be saved or printed only while a new line is edited
    // and the log has journeys; correcting an existing line leaves both off.
    Act_Vykazy_UlozeniVykazu->setEnabled(!prazdny && s.novy);
    Act_Vykazy_TiskVykazu->setEnabled(!prazdny && s.novy);
  } else if (s.zobrazen) {
    for (QAction *a : {Act_Vykazy_OpravaZahlavi, Act_Vykazy_NovyRadek_Pred, Act_Vykazy_NovyRadek_Za, Act_Vykazy_TiskVykazu})
      a->setEnabled(true);
    Act_Vykazy_UlozeniVykazu->setEnabled(s.zmena);
    Act_Vykazy_ZpetVykaz->setEnabled(s.zmena);
    // With three journeys, index 0 can only move down, index 2 only up and index 1 both ways; a
    // single journey cannot move. Index -1 means no current journey.
    if (!prazdny && s.jizda >= 0) {
      Act_Vykazy_OpravaRadku->setEnabled(true);
      Act_Vykazy_ZruseniRadku->setEnabled(true);
      Act_Vykazy_KartaPacienta->setEnabled(s.pacient);
      Act_Vykazy_RadekNahoru->setEnabled(s.jizda > 0);
      Act_Vykazy_RadekDolu->setEnabled(s.jizda < s.pocet - 1);
    }
  }
  // Set on every call in either direction, whatever the mode, because the search list opens
  // independently of it.
  Act_KartotekaVyber->setEnabled(s.hledani);
  Act_KartotekaZpet->setEnabled(s.hledani);
}
