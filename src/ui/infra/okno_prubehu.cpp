// The one progress window of the long jobs.
#include "ui/infra/okno_prubehu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace hx::ui {

TOknoPrubehu::TOknoPrubehu(const QString &nazev, const QString &titulek, QWidget *parent) : TVkForm(parent) {
  if (!nazev.isEmpty())
    setObjectName(nazev);
  NastavPevnyDialog(this, titulek);
}

TOknoPrubehu::~TOknoPrubehu() {
  if (m_spojeni)
    THX_F_DM::UkonciSpojeniForm(*m_spojeni);
}

QVBoxLayout *TOknoPrubehu::rozvrzeni() {
  if (!m_rozvrzeni)
    m_rozvrzeni = new QVBoxLayout(this);
  return m_rozvrzeni;
}

QLabel *TOknoPrubehu::pridejPopisek(const char *nazev, int sirka) {
  m_popisek = VytvorPopisek(this, nazev);
  if (sirka > 0)
    m_popisek->setMinimumWidth(sirka);
  rozvrzeni()->addWidget(m_popisek);
  return m_popisek;
}

QProgressBar *TOknoPrubehu::pridejPruh(const char *nazev) {
  m_pruh = new QProgressBar(this);
  m_pruh->setObjectName(QLatin1String(nazev));
  rozvrzeni()->addWidget(m_pruh);
  return m_pruh;
}

void TOknoPrubehu::pridejPrubeh(QBoxLayout *layout, const QString &popis) {
  layout->addWidget(new QLabel(popis, this));
  E_Prubeh = new TVkMemo(this);
  E_Prubeh->setObjectName(QStringLiteral("E_Prubeh"));
  E_Prubeh->setReadOnly(true);
  E_Prubeh->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(E_Prubeh, 1);
}

namespace {
QPushButton *tlacitkoAkce(QWidget *okno, QAction *a, const char *nazev, const QString &text, const QString &napoveda) {
  auto *b = new QPushButton(text, okno);
  b->setObjectName(QLatin1String(nazev));
  b->setToolTip(napoveda);
  QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
  QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
  return b;
}
} // namespace

QHBoxLayout *TOknoPrubehu::pridejKonec(QBoxLayout *layout, const QString &napoveda, const char *nazevTlacitka,
                                       bool naStred) {
  Act_Konec = akceOkna(this, "Act_Konec", QStringLiteral("Konec"), napoveda);
  B_Konec = tlacitkoAkce(this, Act_Konec, nazevTlacitka, QStringLiteral("Konec"), napoveda);
  TlacitkoZrusit = B_Konec;
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  auto *radek = new QHBoxLayout;
  radek->addStretch();
  radek->addWidget(B_Konec);
  if (naStred)
    radek->addStretch();
  layout->addLayout(radek);
  return radek;
}

QPushButton *TOknoPrubehu::pridejAkci(QHBoxLayout *radek, QAction *&akce, const char *nazevAkce,
                                      const char *nazevTlacitka, const QString &text) {
  akce = pojmenovanaAkce(this, QLatin1String(nazevAkce), text, text);
  QPushButton *b = tlacitkoAkce(this, akce, nazevTlacitka, text, text);
  b->setDefault(true);
  radek->insertWidget(radek->indexOf(B_Konec), b);
  return b;
}

QTimer *TOknoPrubehu::spustPoZobrazeni(int interval) {
  m_start = new QTimer(this);
  m_start->setSingleShot(true);
  m_start->setInterval(interval);
  connect(m_start, &QTimer::timeout, this, [this] { proved(); });
  return m_start;
}

void TOknoPrubehu::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (m_start)
    m_start->start();
}

void TOknoPrubehu::otevriSpojeni() {
  if (m_spojeni)
    return;
  m_spojeni = std::make_unique<THX_Spojeni>(objectName());
  if (!HX_F_DM)
    return;
  try {
    HX_F_DM->NastavSpojeniForm(*m_spojeni);
  } catch (const EHX_Databaze &) {
    // The job's first statement then fails and says why.
  }
}

QSqlDatabase TOknoPrubehu::spojeni() {
  if (Spojeni.isValid())
    return Spojeni;
  if (!m_spojeni) {
    m_spojeni = std::make_unique<THX_Spojeni>(objectName());
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(*m_spojeni);
  }
  return m_spojeni->db();
}

void TOknoPrubehu::posun(int pozice, int pocet) {
  m_pruh->setRange(0, qMax(pocet, 1));
  m_pruh->setValue(pozice);
  hx::session::zpracujUdalosti();
}

void TOknoPrubehu::oznam(const QString &text) {
  m_popisek->setText(text);
  hx::session::zpracujUdalosti();
}

void TOknoPrubehu::zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text) {
  const bool cekani = QApplication::overrideCursor() != nullptr;
  if (cekani)
    QApplication::restoreOverrideCursor();
  zobrazZpravu(this, {ikona, titulek, text});
  if (cekani)
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TOknoPrubehu::zapisLog(const QString &radek) {
  E_Prubeh->appendPlainText(radek);
  E_Prubeh->verticalScrollBar()->setValue(E_Prubeh->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
}

void TOknoPrubehu::zacniCekani() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void TOknoPrubehu::skonciCekani() { QApplication::restoreOverrideCursor(); }

} // namespace hx::ui
