// The print windows' common frame.
#include "print/tiskove_okno.h"

#include "core/data/HX_U_DM.h"
#include "print/pdf.h"
#include "print/sablona.h"
#include "print/vyrazy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Runs a printout behind a small modal window and reports how it ended. SpustTisk stores the
// callback, starts the timer and enters the modal loop; the timer calls tiskni, which runs the
// callback and either closes the window or shows the error. Vytisteno carries the outcome back to
// SpustTisk.
TTiskoveOkno::TTiskoveOkno(const QString &titulek, QWidget *parent) : TVkForm(parent) {
  setFormCaption(titulek);
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *lay = new QVBoxLayout(this);
  L_Tisk = new QLabel(QStringLiteral("Probíhá tisk..."), this);
  L_Tisk->setObjectName(QStringLiteral("L_Tisk"));
  L_Tisk->setWordWrap(true);
  L_Tisk->setMinimumWidth(320);
  lay->addWidget(L_Tisk);
  auto *tl = new QHBoxLayout;
  tl->addStretch();
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = B_Zavrit;
  tl->addWidget(B_Zavrit);
  lay->addLayout(tl);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  T_Tisk = new QTimer(this);
  T_Tisk->setObjectName(QStringLiteral("T_Tisk"));
  T_Tisk->setInterval(200);
  T_Tisk->setSingleShot(true);
  connect(T_Tisk, &QTimer::timeout, this, &TTiskoveOkno::tiskni);
}

TTiskoveOkno::~TTiskoveOkno() = default;

// The timer is started before ShowModal because that call blocks until the window closes; the
// timeout is delivered inside its event loop.
bool TTiskoveOkno::SpustTisk(const std::function<void()> &tisk) {
  m_tisk = tisk;
  Vytisteno = false;
  T_Tisk->start();
  ShowModal();
  // If the user closes the window before the timer fires, stopping it here keeps the printout from
  // running afterwards, and the result stays false.
  T_Tisk->stop();
  return Vytisteno;
}

// Exceptions are turned into a message here because they must not travel through Qt's event loop.
// The specific types come before std::exception so that their own message text is used.
void TTiskoveOkno::tiskni() {
  QString chyba;
  try {
    m_tisk();
    Vytisteno = true;
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  } catch (const hx::tisk::ChybaSablony &e) {
    chyba = e.zprava();
  } catch (const hx::tisk::ChybaVyrazu &e) {
    chyba = e.zprava();
  } catch (const hx::tisk::ChybaPdf &e) {
    chyba = e.zprava();
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
  }
  if (Vytisteno) {
    setModalResult(mrOk);
    return;
  }
  // What a printout's run left undone was rolled back by its own transaction; the user learns why.
  L_Tisk->setText(QStringLiteral("Tisk se nepodařil."));
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(),
                              QStringLiteral("Při tisku došlo k chybě, nic nebylo vytištěno.\n%1").arg(chyba)});
  B_Zavrit->setFocus();
}
