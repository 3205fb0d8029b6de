// The error report "%s - chyba aplikace" for exceptions of the window thread and of worker threads, and its log.
#include "app/shell/HX_U_Exception.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <cxxabi.h>

#include <typeinfo>

using namespace hx::shell;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
TExceptionDialog *g_aktualni = nullptr;
bool g_zobrazuje = false;
bool g_nainstalovano = false;

QString titulekAplikace() {
  const QString t = QGuiApplication::applicationDisplayName();
  return t.isEmpty() ? QStringLiteral("HX") : t;
}

QString casText(const QDateTime &cas) { return cas.toString(QStringLiteral("d.M.yyyy H:mm:ss")); }

QString sTeckou(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!text.endsWith(QLatin1Char('.')))
    text += QLatin1Char('.');
  return text;
}

// The report is kept with CR LF as it is saved; the memos show plain line breaks.
QString proMemo(const QString &text) { return QString(text).replace(kCrLf, QStringLiteral("\n")); }

bool jeTiche(const TInfoVyjimky &info) { return info.trida == CitelnyNazevTypu(typeid(ETichePreruseni).name()); }

void zobraz(const TInfoVyjimky &info) {
  if (jeTiche(info))
    return;
  // A second error while a report is open gets the plain box, never a second report.
  if (g_zobrazuje) {
    hx::ui::zobrazZpravu(nullptr,
                         {QMessageBox::Critical, titulekAplikace(), info.jeChyba ? sTeckou(info.zprava) : info.trida});
    return;
  }
  g_zobrazuje = true;
  TExceptionDialog::ShowException(info);
  g_zobrazuje = false;
}

} // namespace

TInfoVyjimky PopisVyjimky(std::exception_ptr vyjimka) {
  TInfoVyjimky info;
  info.idVlakna = IdVlakna();
  info.zasobnik = ZasobnikPosledniVyjimky();
  if (!info.zasobnik.prazdny())
    info.adresa = reinterpret_cast<quintptr>(info.zasobnik.adresy.front());
  try {
    std::rethrow_exception(vyjimka);
  } catch (const EHX_Databaze &e) {
    info.trida = CitelnyNazevTypu(typeid(e).name());
    info.zprava = e.zprava();
    info.jeChyba = true;
  } catch (const std::exception &e) {
    info.trida = CitelnyNazevTypu(typeid(e).name());
    info.zprava = QString::fromUtf8(e.what());
    info.jeChyba = true;
  } catch (...) {
    const std::type_info *typ = abi::__cxa_current_exception_type();
    info.trida = typ ? CitelnyNazevTypu(typ->name()) : QStringLiteral("?");
  }
  return info;
}

std::function<QString(QWidget *)> &TExceptionDialog::vyberSouboruLogu() {
  static std::function<QString(QWidget *)> vyber = [](QWidget *rodic) {
    QFileDialog dialog(rodic, QStringLiteral("Save log as..."), QString(),
                       QStringLiteral("Log Files (*.log);;All files (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("log"));
    dialog.selectFile(QStringLiteral("filename.log"));
    // The report is appended, so an existing file needs no question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
  return vyber;
}

TExceptionDialog::TExceptionDialog(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("ExceptionDialog"),
                            QStringLiteral("%1 - chyba aplikace").arg(titulekAplikace()));
  setMinimumWidth(200);

  Ikona = new QLabel(this);
  Ikona->setObjectName(QStringLiteral("Ikona"));
  Ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
  Ikona->setAlignment(Qt::AlignTop);
  TextLabel = new QPlainTextEdit(this);
  TextLabel->setObjectName(QStringLiteral("TextLabel"));
  TextLabel->setReadOnly(true);
  TextLabel->setFrameShape(QFrame::NoFrame);
  TextLabel->setToolTip(QStringLiteral("Use Ctrl+C to copy the report to the clipboard"));
  TextLabel->setBackgroundRole(QPalette::Window);
  TextLabel->viewport()->setAutoFillBackground(false);
  OkBtn = new QPushButton(QStringLiteral("&OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  SaveBtn = new QPushButton(QStringLiteral("&Save"), this);
  SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
  SaveBtn->setToolTip(QStringLiteral("Save bug report"));
  DetailsBtn = new QPushButton(QStringLiteral("&Details"), this);
  DetailsBtn->setObjectName(QStringLiteral("DetailsBtn"));
  DetailsBtn->setToolTip(QStringLiteral("Show or hide additional information|"));
  DetailsBtn->setEnabled(false);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::HLine);
  DetailsMemo = new QPlainTextEdit(this);
  DetailsMemo->setObjectName(QStringLiteral("DetailsMemo"));
  DetailsMemo->setReadOnly(true);
  DetailsMemo->setFont(QFont(QStringLiteral("Courier New")));
  DetailsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  DetailsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DetailsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TlacitkoZrusit = OkBtn;

  auto *horni = new QHBoxLayout;
  horni->addWidget(Ikona);
  horni->addSpacing(15);
  horni->addWidget(TextLabel, 1);
  auto *tlacitka = new QVBoxLayout;
  tlacitka->addWidget(OkBtn);
  tlacitka->addWidget(SaveBtn);
  tlacitka->addWidget(DetailsBtn);
  tlacitka->addStretch();
  horni->addLayout(tlacitka);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addLayout(horni);
  hlavni->addWidget(Bevel1);
  hlavni->addWidget(DetailsMemo, 1);

  for (QWidget *w :
       {static_cast<QWidget *>(TextLabel), static_cast<QWidget *>(DetailsMemo), static_cast<QWidget *>(OkBtn),
        static_cast<QWidget *>(SaveBtn), static_cast<QWidget *>(DetailsBtn)})
    w->installEventFilter(this);
  connect(OkBtn, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
  connect(SaveBtn, &QPushButton::clicked, this, &TExceptionDialog::SaveBtnClick);
  connect(DetailsBtn, &QPushButton::clicked, this, &TExceptionDialog::DetailsBtnClick);

  resize(520, 440);
  m_plnaVyska = height();
  ShowDetails(false);
}

TExceptionDialog::~TExceptionDialog() {
  if (g_aktualni == this)
    g_aktualni = nullptr;
}

TExceptionDialog *TExceptionDialog::Aktualni() { return g_aktualni; }

void TExceptionDialog::ExceptionHandler(std::exception_ptr vyjimka) {
  if (!vyjimka)
    return;
  zobraz(PopisVyjimky(vyjimka));
}

void TExceptionDialog::ExceptionThreadHandler(const TInfoVyjimky &info) { zobraz(info); }

void TExceptionDialog::ShowException(const TInfoVyjimky &info) {
  auto dialog = std::make_unique<TExceptionDialog>();
  g_aktualni = dialog.get();
  dialog->FThreadID = info.zVlakna ? info.idVlakna : (IdHlavnihoVlakna() ? IdHlavnihoVlakna() : IdVlakna());
  dialog->FLastActiveControl = QApplication::focusWidget();
  dialog->NaplnZpravu(info);
  dialog->ShowModal();
  g_aktualni = nullptr;
}

void TExceptionDialog::pridej(const QString &radek) { DetailsMemo->appendPlainText(proMemo(radek)); }

void TExceptionDialog::AddSeparator() { pridej(QString(78, QLatin1Char('-'))); }

void TExceptionDialog::NaplnZpravu(const TInfoVyjimky &info) {
  m_info = info;
  TextLabel->setPlainText(proMemo(QStringLiteral("Během provádění této aplikace došlo k chybě.\r\nAplikace může být "
                                                 "nestabilní.\r\nDoporučujeme ukončit tuto aplikaci.\r\n\r\n")) +
                          sTeckou(info.jeChyba ? info.zprava : info.trida));
  AdjustMessageScrollBar();
  DetailsMemo->clear();
  AddSeparator();
  pridej(QStringLiteral("Log výjimky s detailními informacemi vygenerován v  %1.\r\nTento log můžete zaslat autorům "
                        "aplikace k analýze.\r\n Název aplikace: %2\r\n Soubor aplikace: %3")
             .arg(casText(QDateTime::currentDateTime()), titulekAplikace(), QCoreApplication::applicationFilePath()));
  AddSeparator();
  pridej(QStringLiteral("Výjimka třídy: %1").arg(info.trida));
  if (info.jeChyba)
    pridej(QStringLiteral("Zpráva výjimky: %1").arg(sTeckou(info.zprava)));
  if (info.zVlakna)
    pridej(QStringLiteral("Vlákno: %1").arg(info.popisVlakna));
  else
    pridej(QStringLiteral("Adresa výjimka: %1")
               .arg(QStringLiteral("%1").arg(info.adresa, 16, 16, QLatin1Char('0')).toUpper()));
  AddSeparator();
  m_detailyHotove = false;
}

void TExceptionDialog::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (m_detailyHotove)
    return;
  m_detailyHotove = true;
  SaveBtn->setEnabled(false);
  QApplication::beep();
  // The rest of the details is built once the dialog is on the screen.
  QMetaObject::invokeMethod(this, &TExceptionDialog::BuildDetails, Qt::QueuedConnection);
}

void TExceptionDialog::BuildDetails() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  DetailsMemo->setUpdatesEnabled(false);
  try {
    BuildReport();
  } catch (...) {
    // What could be built stays; the buttons and the cursor come back below.
  }
  QTextCursor kurzor = DetailsMemo->textCursor();
  kurzor.movePosition(QTextCursor::Start);
  DetailsMemo->setTextCursor(kurzor);
  SaveBtn->setEnabled(true);
  DetailsMemo->setUpdatesEnabled(true);
  OkBtn->setEnabled(true);
  DetailsBtn->setEnabled(true);
  OkBtn->setFocus();
  QGuiApplication::restoreOverrideCursor();
}

void TExceptionDialog::BuildReport() {
  pridej(QStringLiteral("Hlavní vlákno ID = %1").arg(IdHlavnihoVlakna() ? IdHlavnihoVlakna() : IdVlakna()));
  pridej(QStringLiteral("Výjimka vlákna ID = %1").arg(FThreadID));
  AddSeparator();
  auto zasobnik = [this](const QString &titulek, const TZasobnik &z) {
    pridej(titulek);
    pridej(QStringLiteral("Seznam zásobníku, vytvořený %1").arg(casText(z.cas)));
    for (const QString &radek : RadkyZasobniku(z))
      pridej(radek);
    AddSeparator();
  };
  if (!m_info.zasobnik.prazdny())
    zasobnik(QStringLiteral("Výjimka zásobníku"), m_info.zasobnik);
  if (const TZasobnik hlavni = AktualniZasobnik(); !hlavni.prazdny())
    zasobnik(QStringLiteral("Zásobním pro hlavní vlákno"), hlavni);
  for (const TSledovaneVlakno &v : SledovanaVlakna()) {
    if (v.id == FThreadID || v.id == IdVlakna())
      continue;
    const TZasobnik z = ZasobnikVlakna(v.id);
    if (!z.prazdny())
      zasobnik(QStringLiteral("Zásobník pro vlákno %1 %2 \"%3\"").arg(v.id).arg(v.popis, v.nazev), z);
  }
  pridej(RadekSystemu());
  pridej(RadekProcesoru());
  pridej(RadekPameti());
  pridej(RadekZobrazeni());
  AddSeparator();
  if (const QStringList moduly = SeznamModulu(); !moduly.isEmpty()) {
    pridej(QStringLiteral("Seznam načtených modulů:"));
    for (const QString &radek : moduly)
      pridej(radek);
    AddSeparator();
  }
  if (FLastActiveControl) {
    pridej(QStringLiteral("Hierarchie aktivních ovládacích prvků:"));
    for (QWidget *w = FLastActiveControl; w; w = w->isWindow() ? nullptr : w->parentWidget())
      pridej(QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
    AddSeparator();
  }
}

void TExceptionDialog::ShowDetails(bool zobrazit) {
  FDetailsVisible = zobrazit;
  QString titulek = DetailsBtn->text();
  titulek.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
  titulek = titulek.trimmed();
  DetailsBtn->setText(zobrazit ? QStringLiteral("<< ") + titulek : titulek + QStringLiteral(" >>"));
  QWidget *okno = Okno();
  if (zobrazit) {
    DetailsMemo->show();
    const QScreen *obrazovka = screen();
    okno->setMinimumHeight(m_vyskaBezDetailu + 100);
    okno->setMaximumHeight(obrazovka ? obrazovka->availableGeometry().height() : QWIDGETSIZE_MAX);
    okno->resize(okno->width(), m_plnaVyska);
  } else {
    if (m_vyskaBezDetailu == 0) {
      // The first time the height is cut just below the line over the details.
      DetailsMemo->hide();
      layout()->activate();
      m_vyskaBezDetailu = layout()->sizeHint().height();
    } else {
      m_plnaVyska = okno->height();
      DetailsMemo->hide();
    }
    okno->setMinimumHeight(m_vyskaBezDetailu);
    okno->setMaximumHeight(m_vyskaBezDetailu);
    okno->resize(okno->width(), m_vyskaBezDetailu);
  }
  DetailsMemo->setEnabled(zobrazit);
}

void TExceptionDialog::DetailsBtnClick() { ShowDetails(!FDetailsVisible); }

void TExceptionDialog::AdjustMessageScrollBar() {
  const int radky = TextLabel->document()->lineCount();
  const int vyska = radky * TextLabel->fontMetrics().boundingRect(QStringLiteral("Wg")).height();
  TextLabel->setVerticalScrollBarPolicy(vyska > TextLabel->viewport()->height() ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
}

void TExceptionDialog::resizeEvent(QResizeEvent *event) {
  TVkForm::resizeEvent(event);
  AdjustMessageScrollBar();
}

QString TExceptionDialog::ReportText() const {
  QString zprava = TextLabel->toPlainText().replace(QStringLiteral("\n"), kCrLf);
  if (!zprava.endsWith(kCrLf))
    zprava += kCrLf;
  return zprava + kCrLf + DetailsMemo->toPlainText().replace(QStringLiteral("\n"), kCrLf);
}

void TExceptionDialog::CopyReportToClipboard() {
  if (QClipboard *schranka = QGuiApplication::clipboard())
    schranka->setText(ReportText());
  QApplication::beep();
}

bool TExceptionDialog::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
    CopyReportToClipboard();
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

bool TExceptionDialog::WriteLog(const QString &soubor) {
  QFile f(soubor);
  const bool novy = !f.exists() || f.size() == 0;
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
    return false;
  QString text;
  if (!novy)
    text += kCrLf;
  text += QString(78, QLatin1Char('=')) + kCrLf;
  text += QStringLiteral("= %1 =").arg(casText(QDateTime::currentDateTime()), -74) + kCrLf;
  text += QString(78, QLatin1Char('=')) + kCrLf;
  for (QString radek : ReportText().split(kCrLf)) {
    while (radek.endsWith(QLatin1Char(' ')))
      radek.chop(1);
    text += radek + kCrLf;
  }
  QByteArray data = text.toUtf8();
  if (novy)
    data.prepend("\xEF\xBB\xBF");
  // The write only fills the file's buffer; a disk that refuses the bytes says so when they go out.
  return f.write(data) == data.size() && f.flush();
}

void TExceptionDialog::SaveBtnClick() {
  const QString soubor = vyberSouboruLogu()(this);
  if (soubor.isEmpty())
    return;
  const QFileInfo info(soubor);
  if (!info.absoluteDir().exists() || (info.exists() && !info.isWritable()) || !WriteLog(soubor))
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulekAplikace(),
                                QStringLiteral("Log nelze uložit do souboru %1.").arg(soubor)});
}

void InstallHandler() {
  if (g_nainstalovano)
    return;
  g_nainstalovano = true;
  SledujVyjimky(true);
}

void UninstallHandler() {
  if (!g_nainstalovano)
    return;
  g_nainstalovano = false;
  SledujVyjimky(false);
}

THX_Aplikace::THX_Aplikace(int &argc, char **argv) : QApplication(argc, argv) {}

bool THX_Aplikace::notify(QObject *prijemce, QEvent *udalost) {
  try {
    return QApplication::notify(prijemce, udalost);
  } catch (...) {
    TExceptionDialog::ExceptionHandler(std::current_exception());
    return false;
  }
}

void PredejVyjimkuVlakna(std::exception_ptr vyjimka, const QString &popisVlakna, const QString &nazevVlakna) {
  TInfoVyjimky info = PopisVyjimky(vyjimka);
  info.zVlakna = true;
  info.popisVlakna = popisVlakna;
  info.nazevVlakna = nazevVlakna;
  if (QCoreApplication *app = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        app, [info] { TExceptionDialog::ExceptionThreadHandler(info); }, Qt::QueuedConnection);
}

TVlaknoHX::TVlaknoHX(const QString &popis, QObject *parent) : QThread(parent), m_popis(popis) {}

void TVlaknoHX::run() {
  const QString nazev = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
  const TZaznamVlakna zaznam(nazev, m_popis);
  try {
    Proved();
  } catch (...) {
    PredejVyjimkuVlakna(std::current_exception(), m_popis, nazev);
  }
}
