// The insurer document editor's marking, invalidation and re-billing actions of a billed document, with their rights.
#include "billing/documents/akce_oznaceni.h"
#include "billing/documents/oznaceni_radku.h"

#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>

namespace hx::doklady {

// Creates the mark, unmark and invalidate actions of the three line pages from one table and
// carries them out on the document held in `m_stav`. A triggered action passes its line kind to
// the matching method, which first asks `KontrolaOpravneni` for the right and then works on the
// memory table of that kind. Marking also needs a billed document, checked by `smiOznacovat`,
// while invalidation leaves its checks to `prepniPlatnostRadku` and shows the error it returns.
// Re-billing is only started here: after its checks the window gets the header and takes over.
void TAkceOznaceni::vytvorAkceOznaceni() {
  struct Popis {
    const char *nazev, *text, *napoveda;
    QKeySequence klavesa;
    DruhRadku druh;
    int co; ///< 0 toggle the mark, 1 mark all, 2 unmark all, 3 invalidate
  };
  const Popis popisy[] = {
      {"Act_Pojistovna_OznaceniRadkuV", "Označení", "Označení řádku výkonu", QKeySequence(Qt::CTRL | Qt::Key_Space),
       DruhRadku::Vykony, 0},
      {"Act_Pojistovna_OznaceniVsechRadekV", "Označení (vše)", "Označení všech řádků výkonů/pomůcek",
       QKeySequence(Qt::CTRL | Qt::Key_A), DruhRadku::Vykony, 1},
      {"Act_Pojistovna_ZruseniOznaceniVsechRadekV",
       "Zrušení označení (vše)",
       "Zrušení označení všech řádků výkonů/pomůcek",
       {},
       DruhRadku::Vykony,
       2},
      {"Act_Pojistovna_ZneplatneniRadkuV", "Zneplatnění", "Zneplatnění řádku výkonu/pomůcky",
       QKeySequence(Qt::CTRL | Qt::Key_Delete), DruhRadku::Vykony, 3},
      {"Act_Pojistovna_OznaceniRadkuL", "Označení", "Označení řádku léčiva", QKeySequence(Qt::CTRL | Qt::Key_Space),
       DruhRadku::Leciva, 0},
      {"Act_Pojistovna_OznaceniVsechRadekL", "Označení (vše)", "Označení všech řádků léčiv", QKeySequence(Qt::CTRL | Qt::Key_A),
       DruhRadku::Leciva, 1},
      {"Act_Pojistovna_ZruseniOznaceniVsechRadekL",
       "Zrušení označení (vše)",
       "Zrušení označení všech řádků léčiv",
       {},
       DruhRadku::Leciva,
       2},
      {"Act_Pojistovna_ZneplatneniRadkuL", "Zneplatnění", "Zneplatnění řádku léčiva", QKeySequence(Qt::CTRL | Qt::Key_Delete),
       DruhRadku::Leciva, 3},
      {"Act_Pojistovna_OznaceniRadkuP", "Označení", "Označení řádku výkonu", QKeySequence(Qt::CTRL | Qt::Key_Space),
       DruhRadku::Pomucky, 0},
      {"Act_Pojistovna_OznaceniVsechRadekP", "Označení (vše)", "Označení všech řádků výkonů/pomůcek",
       QKeySequence(Qt::CTRL | Qt::Key_A), DruhRadku::Pomucky, 1},
      {"Act_Pojistovna_ZruseniOznaceniVsechRadekP",
       "Zrušení označení (vše)",
       "Zrušení označení všech řádků výkonů/pomůcek",
       {},
       DruhRadku::Pomucky,
       2},
      {"Act_Pojistovna_ZneplatneniRadkuP", "Zneplatnění", "Zneplatnění řádku výkonu/pomůcky",
       QKeySequence(Qt::CTRL | Qt::Key_Delete), DruhRadku::Pomucky, 3},
  };
  for (const Popis &p : popisy) {
    // Each page carries its own actions, so that the page in front takes the shortcut.
    QWidget *stranka = p.druh == DruhRadku::Vykony   ? ovl().TS_Vykony
                       : p.druh == DruhRadku::Leciva ? ovl().TS_Leciva
                                                     : ovl().TS_Pomucky;
    auto *a = new QAction(QString::fromUtf8(p.text), m_okno.widget());
    a->setObjectName(QString::fromLatin1(p.nazev));
    a->setToolTip(QString::fromUtf8(p.napoveda));
    if (!p.klavesa.isEmpty()) {
      a->setShortcut(p.klavesa);
      // The same keys are used on all three pages, Ctrl+Space for instance. With this context a
      // shortcut works only while the focus is in the page or its children; a window-wide one
      // would be ambiguous between the pages.
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    stranka->addAction(a);
    // The kind and operation are copied for the lambda, because `p` refers to a local table that
    // is gone by the time an action is triggered.
    const DruhRadku druh = p.druh;
    const int co = p.co;
    QObject::connect(a, &QAction::triggered, m_okno.widget(), [this, druh, co] {
      if (co == 0)
        OznaceniRadku(druh);
      else if (co == 3)
        ZneplatneniRadku(druh);
      else
        OznaceniVsechRadek(druh, co == 1);
    });
    m_akce << a;
    // Suspended with the editor's other actions while the page is away.
    m_okno.pridejAkci(a);
  }
}

bool TAkceOznaceni::KontrolaOpravneni(const char *pravo) {
  // An open change refuses before the right is looked up, so callers just return and no box
  // appears.
  if (m_stav.zmena)
    return false;
  if (!HX_F_DMOPR || !HX_F_DM || HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QString::fromLatin1(pravo)).a)
    return true;
  HX_F_DMOPR->ZobrazChybuOpravneni(titulekPrava(QString::fromLatin1(pravo)));
  return false;
}

TPametovaTabulka *TAkceOznaceni::tabulkaDruhu(DruhRadku druh) const { return hx::doklady::tabulkaDruhu(m_stav.doklad, druh); }

bool TAkceOznaceni::smiOznacovat(DruhRadku druh) {
  // A batch number of 0 means the document is not billed yet. This test comes first, so an
  // unbilled document gets the box even on a page without a table; a billed one without a table is
  // refused silently. Callers may dereference `tabulkaDruhu` only after true.
  if (m_stav.doklad.hlavicka.davka == 0) {
    m_okno.zprava({QMessageBox::Warning, QStringLiteral("Označování řádků individuálního dokladu"),
                                   QStringLiteral("Doklad nebyl ještě vyúčtován, řádky nelze označovat!")});
    return false;
  }
  return tabulkaDruhu(druh) != nullptr;
}

void TAkceOznaceni::OznaceniRadku(DruhRadku druh) {
  if (!KontrolaOpravneni(kPravoPreuctovani))
    return;
  if (smiOznacovat(druh))
    prepniOznaceni(*tabulkaDruhu(druh), m_okno.radekMrizky(druh));
  // The refresh also follows a refusal by `smiOznacovat`, but not a missing right, which has
  // returned before.
  m_okno.NastavDostupnostFunkci();
}

void TAkceOznaceni::OznaceniVsechRadek(DruhRadku druh, bool Oznacit) {
  if (!KontrolaOpravneni(kPravoPreuctovani))
    return;
  if (smiOznacovat(druh))
    oznacVse(*tabulkaDruhu(druh), Oznacit);
  m_okno.NastavDostupnostFunkci();
}

void TAkceOznaceni::ZneplatneniRadku(DruhRadku druh) {
  if (!KontrolaOpravneni(kPravoZneplatneni))
    return;
  QString zprava;
  // The switch gets the connection meant for changes as well as the document in memory. `zprava`
  // receives a detail text that `textPlatnosti` combines with the error code.
  const ChybaPlatnosti c =
      prepniPlatnostRadku(m_okno.spojeniZmeny(), m_stav.doklad, druh, m_okno.radekMrizky(druh), &zprava);
  if (c == ChybaPlatnosti::Zadna)
    return;
  const auto [titulek, text] = textPlatnosti(c, zprava);
  // Only a database failure is shown as critical; the other results are warnings about the line or
  // document.
  m_okno.zprava({c == ChybaPlatnosti::Databaze ? QMessageBox::Critical : QMessageBox::Warning, titulek, text});
}

void TAkceOznaceni::ZahajPreuctovaniDokladu() {
  // Without a document id the method ends before the right is tested, so no refusal box appears
  // for an empty editor.
  if (m_stav.doklad.hlavicka.id.isNull() || !KontrolaOpravneni(kPravoPreuctovani))
    return;
  const QString titulek = QStringLiteral("Přeúčtování individuálního dokladu");
  // Invalidity is tested before billing, so a document that is both invalid and unbilled gets only
  // the message about invalidity.
  if (m_stav.doklad.hlavicka.neplatny)
    m_okno.zprava({QMessageBox::Warning, titulek, QStringLiteral("Doklad je neplatný, nelze jej přeúčtovat!")});
  else if (m_stav.doklad.hlavicka.davka == 0)
    hx::ui::zobrazZpravu(m_okno.widget(),
                         {QMessageBox::Warning, titulek, QStringLiteral("Doklad nebyl ještě vyúčtován, nelze jej přeúčtovat!")});
  else
    m_okno.PreuctovaniDoklad(TRec_PojDoklady(m_stav.doklad.hlavicka));
}

} // namespace hx::doklady
