// The engine window of the recomputation of code values and its closing text.
#include "codebooks/import/okno_hodnot_kodu.h"

#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

namespace {

// Recomputes code values on the window's own thread while the window is shown modally, then
// reports the outcome. AktualizujKody resets the state, queues the timer and enters the modal
// loop; the timer's slot AktualizujHodnotyVykonu does the work and ends the loop. The two
// communicate through Vysledek and Dokonceno, while m_bezi blocks closing during the run.
const QString kTitulek = QStringLiteral("Aktualizace hodnot kódů");

} // namespace

OknoHodnotKodu::OknoHodnotKodu(const QString &nazev, QWidget *parent)
    : TVkForm(parent), ADO_SpojeniUpdate(QStringLiteral("aktualizace_kodu")) {
  hx::ui::NastavPevnyDialog(this, nazev, kTitulek);
  auto *svisle = new QVBoxLayout(this);
  L_Strpeni = new QLabel(QStringLiteral("Probíhá aktualizace hodnot kódů..."), this);
  L_Strpeni->setObjectName(QStringLiteral("L_Strpeni"));
  L_Strpeni->setMinimumWidth(420);
  svisle->addWidget(L_Strpeni);
  T_Aktualizace = new QTimer(this);
  T_Aktualizace->setObjectName(QStringLiteral("T_Aktualizace"));
  T_Aktualizace->setSingleShot(true);
  T_Aktualizace->setInterval(200);
  connect(T_Aktualizace, &QTimer::timeout, this, &OknoHodnotKodu::AktualizujHodnotyVykonu);
  resize(460, 70);
  // A connection that fails to open does not stop the window from being built; the run checks for
  // it before its first statement.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate, true);
    } catch (const EHX_Databaze &) {
      // Reported when the statements run.
    }
  }
}

void OknoHodnotKodu::AktualizujKody(const THX_F_AKTKODY02_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  Dokonceno = false;
  Vysledek = {};
  // Queued before ShowModal because that call blocks. The timer therefore starts from the event
  // loop, and its 200 ms give the window time to appear before the work occupies the thread.
  QTimer::singleShot(0, T_Aktualizace, qOverload<>(&QTimer::start));
  ShowModal();
  // After a database error Dokonceno is still false and the slot has already shown the message, so
  // nothing is added here.
  if (Dokonceno)
    hx::ui::zobrazZpravu(nullptr, {Vysledek.bezPolozky ? QMessageBox::Warning : QMessageBox::Information, kTitulek,
                                   TextVysledkuAktualizaceKodu(Vysledek)});
}

void OknoHodnotKodu::AktualizujHodnotyVykonu() {
  m_bezi = true;
  try {
    if (!ADO_SpojeniUpdate.jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    Vysledek = AktualizujHodnotyKodu(ADO_SpojeniUpdate.db(), Nastaveni, [this](const QString &text) {
      L_Strpeni->setText(text);
      // The work holds the interface thread, so without this the new text would not be painted.
      // User input is excluded to keep clicks from being handled in the middle of the run.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Dokonceno = true;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Aktualizace hodnot kódů nebyla dokončena.\n\n%1\n\nŽádný doklad ani "
                                               "recept nebyl změněn.")
                                    .arg(e.zprava())});
  }
  // Cleared before the window is told to end, because FormCloseQuery refuses as long as it is set.
  m_bezi = false;
  // The result is mrOk after a failure too; Dokonceno alone tells the two endings apart.
  setModalResult(mrOk);
}

QString TextVysledkuAktualizaceKodu(const TVysledekAktualizaceKodu &v) {
  QString text = QStringLiteral("Aktualizace hodnot kódů byla úspěšně dokončena.");
  if (v.bezPolozky == 0)
    return text;
  text += QStringLiteral("\n\nŘádků, pro jejichž kód není k datu řádku platná položka číselníku a jejichž hodnoty "
                         "proto zůstaly beze změny: %1.\n")
              .arg(v.bezPolozky);
  for (const TRadekBezPolozky &r : v.prikladyBezPolozky)
    text += QStringLiteral("\n%1, kód %2, %3").arg(r.zdroj, r.kod, r.datum.toString(QStringLiteral("d.M.yyyy")));
  // The dots say that the list is only a sample: 25 lines counted with 10 examples end with them,
  // 10 counted with 10 examples do not.
  if (v.bezPolozky > v.prikladyBezPolozky.size())
    text += QStringLiteral("\n...");
  return text;
}

} // namespace hx::ciselniky
