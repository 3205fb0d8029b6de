// The base of the archive and restore dialogs.
#include "ui/session/okno_prubehu.h"

#include "core/session/archiv.h"
#include "ui/session/okna_spravy.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkMemo.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace hx::session {

OknoPrubehu::OknoPrubehu(QWidget *parent) : TVkForm(parent) {
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
}

void OknoPrubehu::vytvorPrubeh(QBoxLayout *layout, const QString &popis) {
  layout->addWidget(new QLabel(popis, this));
  E_Prubeh = new TVkMemo(this);
  E_Prubeh->setObjectName(QStringLiteral("E_Prubeh"));
  E_Prubeh->setReadOnly(true);
  E_Prubeh->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(E_Prubeh, 1);
}

QPushButton *OknoPrubehu::tlacitko(QAction *&akce, const char *nazevAkce, const char *nazevTlacitka, const QString &text,
                                   const QString &napoveda) {
  akce = hx::ui::pojmenovanaAkce(this, QString::fromLatin1(nazevAkce), text, napoveda);
  auto *b = new QPushButton(text, this);
  b->setObjectName(QString::fromLatin1(nazevTlacitka));
  b->setToolTip(napoveda);
  QAction *a = akce;
  connect(b, &QPushButton::clicked, a, &QAction::trigger);
  connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
  return b;
}

QPushButton *OknoPrubehu::vytvorTlacitka(QBoxLayout *layout, QAction *&akce, const char *nazevAkce, const char *nazevTlacitka,
                                         const QString &text) {
  QPushButton *b = tlacitko(akce, nazevAkce, nazevTlacitka, text, text);
  b->setDefault(true);
  radekTlacitek(layout)->insertWidget(1, b);
  return b;
}

void OknoPrubehu::vytvorTlacitkoKonec(QBoxLayout *layout) {
  radekTlacitek(layout);
  B_Konec->setDefault(true);
}

QHBoxLayout *OknoPrubehu::radekTlacitek(QBoxLayout *layout) {
  B_Konec = tlacitko(Act_Konec, "Act_Konec", "B_Konec", QStringLiteral("Konec"), {});
  TlacitkoZrusit = B_Konec;
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  auto *radek = new QHBoxLayout;
  radek->addStretch();
  radek->addWidget(B_Konec);
  layout->addLayout(radek);
  return radek;
}

void OknoPrubehu::napojPrubeh(Prubeh &prubeh) {
  prubeh.log = [this](const QString &r) { zapisLog(r); };
  prubeh.chyba = [this](const QString &t, const QString &x) { zprava(QMessageBox::Critical, t, x); };
  prubeh.informace = [this](const QString &t, const QString &x) { zprava(QMessageBox::Information, t, x); };
  prubeh.varovani = [this](const QString &t, const QString &x) { zprava(QMessageBox::Warning, t, x); };
  prubeh.cekani = [] { QCoreApplication::processEvents(); };
}

void OknoPrubehu::zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text) {
  const bool cekani = QApplication::overrideCursor() != nullptr;
  if (cekani)
    QApplication::restoreOverrideCursor();
  Zprava(this, ikona, titulek, text);
  if (cekani)
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void OknoPrubehu::zapisLog(const QString &radek) {
  E_Prubeh->appendPlainText(radek);
  E_Prubeh->verticalScrollBar()->setValue(E_Prubeh->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
}

void OknoPrubehu::zacniCekani() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void OknoPrubehu::skonciCekani() { QApplication::restoreOverrideCursor(); }

} // namespace hx::session
