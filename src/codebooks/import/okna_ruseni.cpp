// The drop and wipe dialogs and their engine windows.
#include "codebooks/import/okna_ruseni.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

namespace {

// The kind's register rows, newest first; a server error is shown and gives nothing.
bool ctiRegistr(QWidget *okno, const THX_Spojeni &spojeni, TRodina rodina, const QString &typ,
                const QString &titulek, QList<TVerzeRegistru> &verze) {
  // Both calls sit inside the try, so an EHX_Databaze from either the connection or the query ends
  // as a message on the calling dialog. The caller then only has to stop on false.
  try {
    verze = VerzeRegistru(PripojenaDatabaze(spojeni), rodina, typ);
    return true;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, titulek, e.zprava()});
    return false;
  }
}

// Only an explicit Yes counts as consent; No is passed as the preselected answer because the step
// that follows removes data.
bool potvrd(QWidget *okno, const QString &titulek, const QString &text) {
  return hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace

// The dialog only collects the choice: it sets `Verze` and `ZrusitCiselnik`, and nothing here
// touches the codebook's data. The connection it opens at the end serves the register query in
// RuseniCiselniku.
OknoVolbyRuseni::OknoVolbyRuseni(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("ruseni_volba")) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Rušení číselníku ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  auto *formular = new QFormLayout;
  L_Verze = hx::ui::VytvorPopisek(obsah, "L_Verze");
  formular->addRow(QStringLiteral("Verze číselníku:"), L_Verze);
  svisle->addLayout(formular);
  RB_Zacatek = new QRadioButton(QStringLiteral("Rušit číselník od počátku platnosti"), obsah);
  RB_Zacatek->setObjectName(QStringLiteral("RB_Zacatek"));
  RB_Konec = new QRadioButton(QStringLiteral("Rušit číselník od konce platnosti"), obsah);
  RB_Konec->setObjectName(QStringLiteral("RB_Konec"));
  svisle->addWidget(RB_Zacatek);
  svisle->addWidget(RB_Konec);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Zrusit, B_Zavrit, "B_Zrusit", "B_Zavrit");
  B_Zrusit->setText(QStringLiteral("Zrušit verzi číselníku"));
  // `clicked` fires on user action only, not on setChecked, so NastavRuseni can tick a button
  // itself without calling itself again through these handlers.
  connect(RB_Zacatek, &QRadioButton::clicked, this, [this] { NastavRuseni(false); });
  connect(RB_Konec, &QRadioButton::clicked, this, [this] { NastavRuseni(true); });
  // The lambda reads `Verze` and `TypCis` at the moment of the click, so the question names the
  // version currently shown in the label. Answering No leaves the dialog open with the choice
  // intact.
  connect(B_Zrusit, &QPushButton::clicked, this, [this] {
    if (!potvrd(this, QStringLiteral("Rušení verze číselníku"),
                QStringLiteral("Opravdu si přejete zrušit verzi %1 číselníku %2?").arg(Verze).arg(TypCis)))
      return;
    // The flag has to be set before the dialog closes, because RuseniCiselniku returns it as soon
    // as ShowModal ends.
    ZrusitCiselnik = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] {
    ZrusitCiselnik = false;
    Zavri();
  });
  // Widens the dialog to at least 420 pixels and keeps the height of the layout: a hint of 300x150
  // gives 420x150, a hint of 500x150 stays as it is.
  resize(sizeHint().expandedTo(QSize(420, 0)));
  OtevriSpojeniOkna(m_spojeni);
}

// Runs its checks from cheap to costly: known kind, delete right, register query, non-empty
// register. Each failure returns false before the dialog is shown and leaves `verzeOut` untouched.
bool OknoVolbyRuseni::RuseniCiselniku(const QString &typ, qint32 &verzeOut) {
  TypCis = typ;
  ZrusitCiselnik = false;
  const TDruhNacteni *druh = NajdiDruhNacteni(m_rodina, typ);
  // The null test must come first, since the right to check is read from the kind's own record. An
  // unknown kind ends here without a message.
  if (!druh || !hx::session::MaPravo(druh->pravo, OpravneniZruseni, FormCaption()))
    return false;
  if (!ctiRegistr(this, m_spojeni, m_rodina, typ, QStringLiteral("Rušení číselníku"), m_verze))
    return false;
  // NastavRuseni takes the first and last element of `m_verze`, so an empty register must be
  // turned away before it is called.
  PrazdnyCiselnik = m_verze.isEmpty();
  if (PrazdnyCiselnik) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Rušení číselníku"), QStringLiteral("Číselník je prázdný.")});
    return false;
  }
  setFormCaption(QStringLiteral("Rušení číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, typ)));
  // Preselects dropping from the end, which also fills `Verze` and the label, so confirming
  // without touching the radio buttons drops the newest version.
  NastavRuseni(true);
  ShowModal();
  // After a cancel the caller's variable keeps its former value; only the return value tells the
  // two outcomes apart.
  if (ZrusitCiselnik)
    verzeOut = Verze;
  return ZrusitCiselnik;
}

// Keeps the radio button, `Verze` and the label in step. It needs a non-empty `m_verze`.
void OknoVolbyRuseni::NastavRuseni(bool odKonce) {
  (odKonce ? RB_Konec : RB_Zacatek)->setChecked(true);
  // The list runs from newest to oldest: with versions 12, 11 and 10 the end gives 12 and the
  // beginning gives 10. With a single row both choices give the same version.
  Verze = odKonce ? m_verze.first().verze : m_verze.last().verze;
  L_Verze->setText(TextVerze(m_rodina, Verze));
}

OknoVolbyVymazu::OknoVolbyVymazu(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("vymaz_volba")) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Výmaz obsahu číselníku ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  // "následného": the text shown to users had the letter dropped.
  L_Text = new QLabel(QStringLiteral("Výmaz obsahu číselníku způsobí odstranění veškerého obsahu číselníku za účelem "
                                     "následného načtení nového číselníku."),
                      obsah);
  L_Text->setObjectName(QStringLiteral("L_Text"));
  L_Text->setWordWrap(true);
  svisle->addWidget(L_Text);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Zrusit, B_Zavrit, "B_Zrusit", "B_Zavrit");
  B_Zrusit->setText(QStringLiteral("Vymazat obsah číselníku"));
  // The same confirmation pattern as in the version dialog, but there is no version to choose: the
  // question names only the kind, and No returns to the open dialog.
  connect(B_Zrusit, &QPushButton::clicked, this, [this] {
    if (!potvrd(this, QStringLiteral("Výmaz obsahu číselníku"),
                QStringLiteral("Opravdu si přejete vymazat obsah číselníku %1?").arg(TypCis)))
      return;
    ZrusitCiselnik = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] {
    ZrusitCiselnik = false;
    Zavri();
  });
  resize(QSize(460, sizeHint().height()));
  OtevriSpojeniOkna(m_spojeni);
}

// Asks and confirms only; the wipe itself is left to the caller. True means that the right was
// there, the register had rows and the user agreed.
bool OknoVolbyVymazu::VymazCiselniku(const QString &typ) {
  TypCis = typ;
  ZrusitCiselnik = false;
  const TDruhNacteni *druh = NajdiDruhNacteni(m_rodina, typ);
  if (!druh || !hx::session::MaPravo(druh->pravo, OpravneniZruseni, FormCaption()))
    return false;
  // The rows serve only to tell whether there is anything to wipe, so they stay local instead of
  // being kept in a member. Emptiness is thus judged by the register, not by the codebook's table.
  QList<TVerzeRegistru> verze;
  if (!ctiRegistr(this, m_spojeni, m_rodina, typ, QStringLiteral("Výmaz obsahu číselníku"), verze))
    return false;
  PrazdnyCiselnik = verze.isEmpty();
  if (PrazdnyCiselnik) {
    hx::ui::informace(this, QStringLiteral("Výmaz obsahu číselníku"), QStringLiteral("Číselník je prázdný."));
    return false;
  }
  setFormCaption(QStringLiteral("Výmaz obsahu číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, typ)));
  ShowModal();
  return ZrusitCiselnik;
}

OknoUdrzby::OknoUdrzby(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("udrzba_ciselniku")) {
  hx::ui::NastavPevnyDialog(this, nazev, QString());
  auto *svisle = new QVBoxLayout(this);
  L_Ruseni = hx::ui::VytvorPopisek(this, "L_Ruseni");
  L_Ruseni->setWordWrap(true);
  L_Ruseni->setMinimumWidth(420);
  svisle->addWidget(L_Ruseni);
  T_Start = new QTimer(this);
  T_Start->setObjectName(QStringLiteral("T_Start"));
  T_Start->setSingleShot(true);
  T_Start->setInterval(10);
  // The work runs synchronously in the timer's handler on the GUI thread. The result is mrOk
  // whatever the work achieved, so derived windows report success through their own flags and not
  // through the modal result.
  connect(T_Start, &QTimer::timeout, this, [this] {
    if (m_prace)
      m_prace();
    setModalResult(mrOk);
  });
  resize(460, 80);
  OtevriSpojeniOkna(m_spojeni);
}

// The work has to start from inside the modal loop. The zero timer is queued before ShowModal and
// fires once that loop runs, pending events are then handled so that the window can paint, and
// only then does `T_Start` count its 10 ms. Called directly, the work would finish before the
// window appeared.
void OknoUdrzby::Spust(std::function<void()> prace) {
  m_prace = std::move(prace);
  L_Ruseni->clear();
  QTimer::singleShot(0, this, [this] {
    QCoreApplication::processEvents();
    T_Start->start();
  });
  ShowModal();
  // Releases the closure together with what it captured; an empty function is skipped by the
  // timer's handler.
  m_prace = {};
}

QSqlDatabase OknoUdrzby::Databaze() const { return PripojenaDatabaze(m_spojeni); }

QString OknoUdrzby::Oznaceni(const QString &typ) const {
  return OznaceniRodiny(m_rodina) + QStringLiteral(" - ") + ZkratkaDruhu(m_rodina, typ);
}

OknoRuseni::OknoRuseni(TRodina rodina, const QString &nazev, QWidget *parent) : OknoUdrzby(rodina, nazev, parent) {}

bool OknoRuseni::ZrusCiselnik(const QString &typ, qint32 verze, bool pasivne) {
  // The window can be used repeatedly, so the results of an earlier run are cleared before the
  // work starts.
  Zacatek = Konec = RuseniDokonceno = false;
  TypCis = typ;
  Verze = verze;
  passiveMode = pasivne;
  setFormCaption(QStringLiteral("Rušení části číselníku ") + Oznaceni(typ));
  // Returns only after the modal window has closed, so `RuseniDokonceno` is final on the next
  // line.
  Spust([this] { ProvedRuseni(); });
  // The engine window is already closed at this point, which is why the message gets no parent.
  if (RuseniDokonceno && !passiveMode)
    hx::ui::informace(nullptr, QStringLiteral("Rušení číselníku"), QStringLiteral("Rušení číselníku bylo úspěšně dokončeno."));
  return RuseniDokonceno;
}

// First finds out where the version lies, which decides the refusal and the progress text, and
// then drops it. Passive mode silences the refusal and the success message; the errors caught
// below are shown in both modes.
void OknoRuseni::ProvedRuseni() {
  const QString titulek = QStringLiteral("Rušení číselníku");
  try {
    TVerzeRegistru v;
    const TRozsahRuseni rozsah = RozsahRuseni(Databaze(), m_rodina, TypCis, Verze, &v);
    // A version that makes up the whole codebook is both its beginning and its end, so `Cely` sets
    // both flags, while `Zacatek` or `Konec` sets just one.
    Zacatek = rozsah == TRozsahRuseni::Zacatek || rozsah == TRozsahRuseni::Cely;
    Konec = rozsah == TRozsahRuseni::Konec || rozsah == TRozsahRuseni::Cely;
    if (rozsah == TRozsahRuseni::Zadny) {
      if (!passiveMode)
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                    QStringLiteral("Chyba při rušení číselníku. Zadaná verze neodpovídá začátku ani "
                                                   "konci číselníku.")});
      return;
    }
    Datz = v.datz;
    Datu = v.datu;
    const QString co = rozsah == TRozsahRuseni::Cely      ? QStringLiteral("Ruším číselník ")
                       : rozsah == TRozsahRuseni::Zacatek ? QStringLiteral("Ruším začátek číselníku ")
                                                          : QStringLiteral("Ruším konec číselníku ");
    L_Ruseni->setText(co + Oznaceni(TypCis) + QStringLiteral(" v. %1...").arg(Verze));
    // The drop blocks the GUI thread, so the new text must be painted now. User input is left out,
    // so no click can be handled in the middle of the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Success is taken from what the drop itself reports, not from the range found earlier.
    RuseniDokonceno = ZrusVerziCiselniku(Databaze(), m_rodina, TypCis, Verze) != TRozsahRuseni::Zadny;
  } catch (const EHX_NacteniCiselniku &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Rušení číselníku nebylo dokončeno.\n\n%1\n\nČíselník zůstal beze změny.")
                                    .arg(e.zprava())});
  }
}

OknoVymazu::OknoVymazu(TRodina rodina, const QString &nazev, QWidget *parent) : OknoUdrzby(rodina, nazev, parent) {}

// Works like OknoRuseni::ZrusCiselnik: the flag is reset, the work runs within Spust, and the flag
// is read once the window has closed.
bool OknoVymazu::VymazCiselnik(const QString &typ, bool pasivne) {
  VymazaniDokonceno = false;
  TypCis = typ;
  passiveMode = pasivne;
  setFormCaption(QStringLiteral("Výmaz obsahu číselníku ") + Oznaceni(typ));
  Spust([this] { ProvedVymaz(); });
  if (VymazaniDokonceno && !passiveMode)
    hx::ui::informace(nullptr, QStringLiteral("Výmaz obsahu číselníku"),
                      QStringLiteral("Výmaz obsahu číselníku byl úspěšně dokončen."));
  return VymazaniDokonceno;
}

void OknoVymazu::ProvedVymaz() {
  const QString titulek = QStringLiteral("Výmaz obsahu číselníku");
  L_Ruseni->setText(QStringLiteral("Výmaz obsahu číselníku ") + Oznaceni(TypCis) + QStringLiteral("..."));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  try {
    VymazCiselnikDB(Databaze(), m_rodina, TypCis);
    // Reached only when the wipe returned without an exception, so either error below leaves the
    // flag false.
    VymazaniDokonceno = true;
  } catch (const EHX_NacteniCiselniku &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Výmaz obsahu číselníku nebyl dokončen.\n\n%1\n\nČíselník zůstal beze "
                                               "změny.")
                                    .arg(e.zprava())});
  }
}

} // namespace hx::ciselniky
