// The patient card's menus: the card menu and the bookings menu of the open patient.
#include "desk/nabidky_karty.h"

#include "desk/HX_U_DESK01.h"
#include "desk/sluzby_desky.h"

#include "core/data/records_flow.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace hx::desk {

// Every desk action used below is dereferenced and A_MainMenu receives the menu, so both must
// exist before the call. A second call would add another menu and point MI_Karta at it.
QList<QMenu *> VytvorMenuKarty(THX_F_DESK01 &d) {
  QList<QMenu *> menuStran;
  d.MI_Karta = d.A_MainMenu->addMenu(QStringLiteral("&Karta pacienta"));
  d.MI_Karta->setObjectName(QStringLiteral("MI_Karta"));
  // Adds a stand-alone item that mirrors a desk action: triggering the item triggers the action,
  // so the work stays in one place and only the caption differs.
  const auto pridej = [&d](QAction *a, const QString &text) {
    // The menu's own captions carry the accelerators; the action keeps its plain caption elsewhere.
    auto *polozka = new QAction(text, d.MI_Karta);
    polozka->setObjectName(a->objectName() + QStringLiteral("_Menu"));
    polozka->setShortcut(a->shortcut());
    // The key is shown in the menu but does not act window-wide from here. With the wider default
    // context, item and action would claim the same key and Qt would treat it as ambiguous.
    polozka->setShortcutContext(Qt::WidgetShortcut);
    polozka->setEnabled(a->isEnabled());
    // The signal comes for each property change of the action, but only the enabled state is
    // carried over; a caption or shortcut changed later does not reach the item.
    QObject::connect(a, &QAction::changed, polozka, [a, polozka] { polozka->setEnabled(a->isEnabled()); });
    QObject::connect(polozka, &QAction::triggered, a, &QAction::trigger);
    d.MI_Karta->addAction(polozka);
  };
  pridej(d.Act_DeskUdaje, QStringLiteral("&Identifikační údaje"));
  pridej(d.Act_DeskOprava, QStringLiteral("&Oprava pacienta"));
  pridej(d.Act_DeskNovy, QStringLiteral("&Nový pacient"));
  pridej(d.Act_DeskUzavreni, QStringLiteral("&Uzavření karty"));
  pridej(d.Act_DeskKontrolaPojisteni, QStringLiteral("Kontrola pojištění"));
  pridej(d.Act_DeskKontrolaRegistrace, QStringLiteral("Kontrola registrace"));
  d.MI_Karta->addSeparator();
  pridej(d.Act_DeskTiskUdajuPacienta, QStringLiteral("Ti&sk identifikačních údajů"));
  pridej(d.Act_DeskTiskRegistracnihoListu, QStringLiteral("Tisk re&gistračního listu"));
  pridej(d.Act_DeskOdeslatSMS, QStringLiteral("Odeslat SMS"));
  d.MI_Karta->addSeparator();
  for (const hx::desk::PopisStrany &s : hx::desk::popisyStran()) {
    // A page without a menu caption gets no submenu, so the returned list can be shorter than
    // popisyStran() and its indexes need not match.
    if (s.PolozkaMenu.isEmpty())
      continue;
    QMenu *m = d.MI_Karta->addMenu(s.PolozkaMenu);
    m->setObjectName(QStringLiteral("MI_") + s.Pole);
    menuStran << m;
  }
  pridej(d.Act_DeskProhlidky, QStringLiteral("Periodické prohlídky"));
  pridej(d.Act_DeskOckovani, QStringLiteral("Očkování"));
  pridej(d.Act_DeskProtStitky, QStringLiteral("Protetické štítky"));
  pridej(d.Act_DeskTiskStitku, QStringLiteral("Tis&k štítků"));
  d.MI_Karta->addSeparator();
  QMenu *vysetreni = d.MI_Karta->addMenu(QStringLiteral("&Vyšetření"));
  vysetreni->setObjectName(QStringLiteral("MI_Vysetreni"));
  // These two go in as the desk's own actions, so their caption, hint and enabled state show here
  // directly.
  vysetreni->addAction(d.Act_DeskVysetreni_EKG);
  vysetreni->addAction(d.Act_DeskVysetreni_RVG);
  d.MI_Karta->addSeparator();
  pridej(d.Act_DeskVyhledani, QStringLiteral("Vy&hledání pacienta"));
  pridej(d.Act_DeskPridatDoCekarny, QStringLiteral("Pa&c. do čekárny"));
  pridej(d.Act_DeskVyberZCekarny, QStringLiteral("Pac. z čekárny"));
  d.MI_Karta->addSeparator();
  pridej(d.Act_DeskPresunZaznamuPac, QStringLiteral("Přesun záznamů &jinému pacientovi"));
  pridej(d.Act_DeskPresunZaznamuPrac, QStringLiteral("Přesun záznamů na jiné pracoviště"));
  d.MI_Karta->addSeparator();
  pridej(d.Act_DeskNastaveniStranek, QStringLiteral("Nastavení stránek"));
  return menuStran;
}

QList<ObjednavkaPacienta> NaplnMenuObjednavek(THX_F_DESK01 &d, const QSqlDatabase &db, hx::data::OdpovedPredem *predem) {
  QList<ObjednavkaPacienta> objednavky;
  // The booking items of the last filling belong to the menu and are deleted here together with
  // their connections.
  d.PM_Objednavky->clear();
  if (d.PacientOtevren) {
    try {
      objednavky = NactiObjednavkyPacienta(db, d.Akt_Rec_Kartoteka.id, TDateTime::today(), predem);
    } catch (const EHX_Databaze &e) {
      // After a failed read the list stays empty and the filling goes on, so a new booking can
      // still be started from the menu.
      hx::ui::zobrazZpravu(&d, {QMessageBox::Critical, QStringLiteral("Objednávky pacienta"), e.zprava()});
    }
  }
  const qint32 pacId = d.Akt_Rec_Kartoteka.id;
  for (int i = 0; i < objednavky.size(); ++i) {
    QAction *a = d.PM_Objednavky->addAction(TextObjednavky(objednavky.at(i)));
    a->setData(i);
    // The booking and the patient id are captured by value: the local list is gone when the item
    // is clicked, and the desk's current record may have changed by then.
    QObject::connect(a, &QAction::triggered, &d, [o = objednavky.at(i), pacId] {
      if (!sluzbyDesky().zobrazObjednavku)
        return;
      TRec_Objednavky r;
      r.id = o.id;
      r.knihaId = o.knihaId;
      r.pacId = pacId;
      r.zacatekOsetreni = o.zacatekOsetreni;
      sluzbyDesky().zobrazObjednavku(r);
    });
  }
  if (!objednavky.isEmpty())
    d.PM_Objednavky->addSeparator();
  d.PM_Objednavky->addAction(d.Act_DeskNoveObjednani);
  return objednavky;
}

} // namespace hx::desk
