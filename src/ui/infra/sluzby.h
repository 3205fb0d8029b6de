// What the forms infrastructure asks of the application shell: the MDI area, the user's look options
// and the lent toolbar buttons. The shell installs the slots at start-up; until then every service
// answers as if nobody were logged in. The register of open windows is the session module's.
#pragma once

#include <QtCore/QString>

#include <functional>

class QAction;
class QMdiArea;
class QWidget;
class THX_F_Ciselnik;
class TUzivatelParametry;

namespace hx::ui {

struct SluzbyShellu {
  /// The main window's MDI area, or null before the main window exists.
  std::function<QMdiArea *()> mdiArea;

  /// The main window's user options (`THX_F.UzivatelParametry`); without it the options of a new user.
  std::function<TUzivatelParametry *()> uzivatelParametry;

  /// The main toolbar's buttons lent to the active list window: `action` null takes the button back.
  std::function<void(QAction *action)> nastavButtonAktualizacePrehledu;
  std::function<void(QAction *action)> nastavButtonNastaveniPrehledu;
  std::function<void(QAction *action)> nastavButtonChangeItem;
  std::function<void(QAction *action)> nastavButtonNewItem;
  std::function<void(QAction *action)> nastavButtonDeleteItem;
  std::function<void(QAction *action)> nastavButtonNastaveniFiltru;
  std::function<void(QAction *action)> nastavButtonNastaveniStranek;

  /// `THX_F.VolbaPracoviste` with no code: the user chooses the workplace.
  std::function<void()> volbaPracoviste;
  /// The signed-in user's own workplaces, waiting rooms or appointment books were saved.
  std::function<void()> zmenaPrirazeniUzivatele;

  /// The main window's in-memory codebook of that name ("CisRegistratori"), null when it has none.
  std::function<THX_F_Ciselnik *(const QString &nazev)> ciselnik;
};

/// The process's one set of shell services.
SluzbyShellu &sluzbyShellu();

/// The user options to apply now: the main window's, else those of a new user.
const TUzivatelParametry &UzivatelParametry();

} // namespace hx::ui

/// Lend the main toolbar's button to a module window's action, or take it back.
void NastavButton_AktualizacePrehledu(QAction *akce);
void NastavButton_NastaveniPrehledu(QAction *akce);
void NastavButton_ChangeItem(QAction *akce);
void NastavButton_NewItem(QAction *akce);
void NastavButton_DeleteItem(QAction *akce);
void NastavButton_NastaveniFiltru(QAction *akce);
void NastavButton_NastaveniStranek(QAction *akce);
/// Without an action the button is taken back whoever lent it; with one only while it still carries that action,
/// so that a window going to the back never takes the button from the window that has just come to the front.
void ZrusButton_AktualizacePrehledu(QAction *pujcena = nullptr);
void ZrusButton_NastaveniPrehledu(QAction *pujcena = nullptr);
void ZrusButton_ChangeItem(QAction *pujcena = nullptr);
void ZrusButton_NewItem(QAction *pujcena = nullptr);
void ZrusButton_DeleteItem(QAction *pujcena = nullptr);
void ZrusButton_NastaveniFiltru(QAction *pujcena = nullptr);
void ZrusButton_NastaveniStranek(QAction *pujcena = nullptr);
