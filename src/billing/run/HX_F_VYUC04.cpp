// The batch and invoice file export windows and the existing-file dialog.
#include "billing/run/HX_F_VYUC04.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP114.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Exports batch files and invoice files behind a small progress window and asks what to do when a
// target file exists. An export clears its list of written files, asks for a folder if none is
// given and the output is not a stream, then gives a writer object callbacks for errors, progress,
// the medium and existing files. The writer calls back into the window while it runs, and its
// result decides the closing messages and, for batches, the cover sheet. The existing-file dialog
// lives for one question: its actions set members, which are copied to the caller after the modal
// loop ends.
HX_FORMULAR(THX_F_VYUC04, HX_F_VYUC04)
HX_FORMULAR(THX_F_VYUC08, HX_F_VYUC08)
HX_FORMULAR(THX_F_VYUC07, HX_F_VYUC07)

using namespace hx::billing;

namespace {

/// "A:" of a target "A:\"; the folder itself on this system.
QString jednotka(const QString &cil) {
  // "a:\davky" gives "A:", while "/mnt/davky" has no colon at index 1 and comes back whole. The
  // length is tested first because at(1) needs at least two characters.
  return cil.size() >= 2 && cil.at(1) == QLatin1Char(':') ? cil.left(2).toUpper() : cil;
}

/// The small progress dialog both export windows are: a text over a bar, no border icons.
void sestavPrubeh(TVkForm *okno, const char *jmeno, const QString &titulek, QLabel *&text, QProgressBar *&pruh) {
  okno->setObjectName(QString::fromLatin1(jmeno));
  okno->setFormCaption(titulek);
  okno->setBorderStyle(TVkForm::bsDialog);
  okno->setMinMaxIkony(false);
  okno->setPosition(TVkForm::poScreenCenter);
  auto *l = new QVBoxLayout(okno);
  // The label and the bar go back through the reference parameters, so the calling form's own
  // members are set; the form is their parent and deletes them.
  text = new QLabel(okno);
  text->setObjectName(QStringLiteral("L_Prubeh"));
  pruh = new QProgressBar(okno);
  pruh->setObjectName(QStringLiteral("PB_Prubeh"));
  l->addWidget(text);
  l->addWidget(pruh);
  okno->setMinimumWidth(420);
}

void ukazPrubeh(QLabel *text, QProgressBar *pruh, const QString &popis, int hotovo, int celkem) {
  text->setText(popis);
  // The range is set before the value because QProgressBar ignores a value outside its range: with
  // an old range of 0 to 3, a value of 5 would be dropped. A total of 0 gives the range 0 to 0,
  // which Qt shows as a busy bar.
  pruh->setRange(0, celkem);
  pruh->setValue(hotovo);
  // The export runs in the window's own thread, so the bar repaints only when events are handled
  // here. User input is held back, otherwise a click could start or close something in the middle
  // of a write.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString vyberCile(QWidget *okno) {
  return QFileDialog::getExistingDirectory(okno, QStringLiteral("Vyberte disk/adresář pro export souboru dávek"));
}

/// Asks for the diskette until the drive is ready; false when the user cancels.
bool cekejNaDisketu(QWidget *okno, const QString &cil, const QString &titulek) {
  // The drive is tested before the first question, so a ready one passes without a message. Retry
  // has no limit; anything but Retry ends the wait with false.
  while (!JeDiskPripraven(cil))
    if (hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, titulek,
                                    QStringLiteral("Vložte disketu do mechaniky ") + jednotka(cil),
                                    QMessageBox::Retry | QMessageBox::Cancel}) != QMessageBox::Retry)
      return false;
  return true;
}

} // namespace

THX_F_VYUC08::THX_F_VYUC08(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_VYUC08"));
  setFormCaption(QStringLiteral("Uložení souboru dávek"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  L_Upozorneni = new QLabel(this);
  L_Upozorneni->setObjectName(QStringLiteral("L_Upozorneni"));
  L_Upozorneni->setWordWrap(true);
  L_Upozorneni->setMinimumWidth(420);
  l->addWidget(L_Upozorneni);
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda) {
    return hx::ui::akceOkna(this, nazev, text, napoveda);
  };
  Act_Prepsat = akce("Act_Prepsat", QStringLiteral("Přepsat"), QStringLiteral("Přepsat soubor"));
  Act_UlozitJinam = akce("Act_UlozitJinam", QStringLiteral("Uložit jinam"),
                         QStringLiteral("Uložit soubor do jiného místa, pod jiným jménem"));
  Act_Prerusit = akce("Act_Prerusit", QStringLiteral("Přerušit"), QStringLiteral("Přerušit proces vyúčtování"));
  // Escape is bound to this action and not to a plain close, so the key leads to the same
  // confirmation as the button.
  Act_Prerusit->setShortcut(Qt::Key_Escape);
  auto *t = new QHBoxLayout;
  t->addStretch();
  for (QAction *a : {Act_Prepsat, Act_UlozitJinam, Act_Prerusit}) {
    auto *b = new QPushButton(a->text(), this);
    // Dropping the four characters of "Act_" turns Act_Prepsat into B_Prepsat.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    // Enter falls on saving elsewhere, so overwriting a file takes a deliberate choice.
    b->setDefault(a == Act_UlozitJinam);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    t->addWidget(b);
  }
  l->addLayout(t);
  // The picker is a member function object and can be replaced. For the code 111 the filter
  // becomes "*.111", as both %1 marks take the same value. An existing name is returned without an
  // overwrite question from this picker.
  vyberSouboru = [this](const QString &soubor, const QString &kodPoj) {
    return QFileDialog::getSaveFileName(
        this, FormCaption(), soubor,
        QStringLiteral("Soubory dávek/faktur pro ZP %1 (*.%1);;Všechny soubory (*.*)").arg(kodPoj), nullptr,
        QFileDialog::DontConfirmOverwrite);
  };
  connect(Act_Prepsat, &QAction::triggered, this, [this] {
    m_akce = AkcePrepsat;
    Zavri();
  });
  // An empty name, from a cancelled or unset picker, leaves the dialog open with the file and the
  // answer unchanged, so the user can still choose another action.
  connect(Act_UlozitJinam, &QAction::triggered, this, [this] {
    const QString novy = vyberSouboru ? vyberSouboru(m_soubor, m_kodPoj) : QString();
    if (novy.isEmpty())
      return;
    m_soubor = novy;
    m_akce = AkceUlozitJinam;
    Zavri();
  });
  // Any reply but Yes returns to the dialog with nothing changed.
  connect(Act_Prerusit, &QAction::triggered, this, [this] {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Přerušení uložení souboru dávek/faktur"),
                                    QStringLiteral("Opravdu si přejete přerušit uložení souboru dávek/faktur?"),
                                    QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
      return;
    m_akce = AkcePrerusit;
    Zavri();
  });
}

void THX_F_VYUC08::UpozorneniExistenceSouboru(const QString &KodPoj, QString &Soubor, THX_F_VYUC08_Akce &Akce) {
  m_kodPoj = KodPoj;
  m_soubor = Soubor;
  // Interrupting is the answer until an action sets another, so closing the window by other means
  // counts as an interruption and does not overwrite the file.
  m_akce = AkcePrerusit;
  L_Upozorneni->setText(QStringLiteral("Pozor, exportní soubor dávek/faktur \"") + QDir::toNativeSeparators(Soubor) +
                        QStringLiteral("\" již existuje."));
  QApplication::beep();
  ShowModal();
  Akce = m_akce;
  // The caller's name changes for this one answer; after overwrite or interrupt it stays as it was
  // passed in.
  if (m_akce == AkceUlozitJinam)
    Soubor = m_soubor;
}

THX_F_VYUC08_Akce ZeptejSeNaExistujiciSoubor(const QString &kodPoj, QString &soubor) {
  // This answer stands if the form could not be created. It is a local copy, so it outlives the
  // release of the form below.
  THX_F_VYUC08_Akce a = AkcePrerusit;
  Vytvor_HX_F_VYUC08();
  if (HX_F_VYUC08)
    HX_F_VYUC08->UpozorneniExistenceSouboru(kodPoj, soubor, a);
  Uvolni_HX_F_VYUC08();
  return a;
}

THX_F_VYUC04::THX_F_VYUC04(QWidget *parent) : TVkForm(parent) {
  sestavPrubeh(this, "HX_F_VYUC04", QStringLiteral("Export dávek dokladů"), L_Prubeh, PB_Prubeh);
  vyberSlozky = [this] { return vyberCile(this); };
}

std::function<void(const QList<QUuid> &)> &THX_F_VYUC04::TiskPruvodnihoListu() {
  // A static local returned by reference: one function is shared by all the windows, and assigning
  // to the result replaces the printing for all later exports. An empty function switches it off,
  // as ExportDavek tests it before the call.
  static std::function<void(const QList<QUuid> &)> tisk = [](const QList<QUuid> &soubory) {
    THX_F_REP114_Nastaveni p;
    p.tisteneProtokoly = soubory;
    hx::tisk::TiskProtokolu(p, true);
  };
  return tisk;
}

bool THX_F_VYUC04::pripravDisketu(const QString &cil) {
  const QString mechanika = jednotka(cil);
  // Readiness is settled before the folder is listed, because a drive that cannot be read lists no
  // files and would pass for an empty diskette.
  if (!cekejNaDisketu(this, cil, QStringLiteral("Zápis souboru dávek")))
    return false;
  // Plain folders do not make a diskette full; hidden entries are not counted either. This system formats no
  // diskette, so the question is whether to write beside what is there.
  if (!QDir(cil).entryList(QDir::Files | QDir::System).isEmpty() &&
      hx::ui::zobrazZpravu(this, {QMessageBox::Question, QStringLiteral("Zápis souboru dávek na disketu"),
                                  QStringLiteral("Vložená disketa (") + mechanika +
                                      QStringLiteral(") není prázdná.\n\nPřejete si pokračovat v zápisu souboru dávek na "
                                                     "disketu?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  return true;
}

bool THX_F_VYUC04::ExportDavek(THX_F_VYUC04_Nastaveni &n, QIODevice *stream) {
  // Cleared before anything can fail, so a cancelled or failed export does not leave the files of
  // the previous one.
  PoleVyexportovanychSouboru.clear();
  show();
  L_Prubeh->setText(QStringLiteral("Test výstupního zařízení..."));
  // The total is not known yet, so the bar runs as a busy indicator until the first progress call
  // sets a real range.
  PB_Prubeh->setRange(0, 0);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // A target of spaces alone counts as missing. The chosen folder is written into the settings, so
  // the caller gets it back; a stream needs no folder.
  if (n.CilDavek.trimmed().isEmpty() && n.TypVystupuSouboru != VystupSouboruStream) {
    n.CilDavek = vyberSlozky ? vyberSlozky() : QString();
    if (n.CilDavek.isEmpty()) {
      hide();
      return false;
    }
  }
  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  bool ok = false;
  // The record context is read inside the try as well, so an exception from it ends in the same
  // message as one from the write.
  try {
    TZapisDavek z(db, NactiKontextZaznamu(db), DatoveRozhraniPraxe());
    // The callbacks hold this window, and the writer that keeps them ends with the try block,
    // before the window is hidden.
    z.chyba = [this](const QString &t, const QString &x) { hx::ui::zobrazZpravu(this, {QMessageBox::Critical, t, x}); };
    z.existujiciSoubor = ZeptejSeNaExistujiciSoubor;
    z.opakovat = [this](const QString &t, const QString &x) {
      return hx::ui::zobrazZpravu(this, {QMessageBox::Critical, t, x, QMessageBox::Retry | QMessageBox::Cancel}) ==
             QMessageBox::Retry;
    };
    z.pripravMedium = [this](const QString &cil) { return pripravDisketu(cil); };
    z.prubeh = [this](int hotovo, int celkem) {
      ukazPrubeh(L_Prubeh, PB_Prubeh,
                 QStringLiteral("Export dávek dokladů... (doklad %1 z %2)").arg(hotovo).arg(celkem), hotovo, celkem);
    };
    ok = z.ExportDavek(n, stream);
    // The list is taken over even when the export returned false. After an exception this line is
    // not reached and the list stays empty.
    PoleVyexportovanychSouboru = z.PoleVyexportovanychSouboru;
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu souboru dávek"),
                                QString::fromUtf8(e.what())});
    ok = false;
  }
  // The message to take the diskette out is left out when moznostExportuFaktury is set, even after
  // a successful write to a diskette.
  if (ok && n.TypVystupuSouboru == VystupSouboruNaDisketu && !n.moznostExportuFaktury)
    hx::ui::informace(this, QStringLiteral("Zápis souboru dávek"),
                      QStringLiteral("Soubor dávek byl úspěšně zapsán.\n\nVyjměte disketu z disketové mechaniky ") +
                          jednotka(n.CilDavek));
  // A file that went into a stream (an e-submission) has no data carrier to send a cover sheet with.
  if (ok && !n.NetisknoutPruvodniList && n.TypVystupuSouboru != VystupSouboruStream &&
      !PoleVyexportovanychSouboru.isEmpty() && TiskPruvodnihoListu())
    TiskPruvodnihoListu()(PoleVyexportovanychSouboru);
  // Hidden last, so the messages above still have a visible parent window.
  hide();
  return ok;
}

THX_F_VYUC07::THX_F_VYUC07(QWidget *parent) : TVkForm(parent) {
  sestavPrubeh(this, "HX_F_VYUC07", QStringLiteral("Export dávek faktur"), L_Prubeh, PB_Prubeh);
  vyberSlozky = [this] { return vyberCile(this); };
}

bool THX_F_VYUC07::ExportFaktur(THX_F_VYUC07_Nastaveni &n, QIODevice *stream) {
  PoleVyexportovanychSouboru.clear();
  show();
  ukazPrubeh(L_Prubeh, PB_Prubeh, QStringLiteral("Test výstupního zařízení..."), 0, 0);
  // Same rule as for batches: a blank target asks for a folder and hands it back in the settings,
  // except for a stream; cancelling ends with false before a writer exists.
  if (n.CilFaktur.trimmed().isEmpty() && n.TypVystupuSouboru != VystupSouboruStream) {
    n.CilFaktur = vyberSlozky ? vyberSlozky() : QString();
    if (n.CilFaktur.isEmpty()) {
      hide();
      return false;
    }
  }
  bool ok = false;
  try {
    TZapisFaktur z(HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase());
    z.chyba = [this](const QString &t, const QString &x) { hx::ui::zobrazZpravu(this, {QMessageBox::Critical, t, x}); };
    z.existujiciSoubor = ZeptejSeNaExistujiciSoubor;
    // Only the readiness of the drive is awaited here; files already on the diskette raise no
    // question, unlike in pripravDisketu.
    z.pripravMedium = [this](const QString &cil) {
      return cekejNaDisketu(this, cil, QStringLiteral("Zápis souboru faktur"));
    };
    z.prubeh = [this](int hotovo, int celkem) {
      ukazPrubeh(L_Prubeh, PB_Prubeh, QStringLiteral("Export faktur... (faktura %1 z %2)").arg(hotovo).arg(celkem),
                 hotovo, celkem);
    };
    // The result is assigned only by a normal return, so it stays false in both catch branches and
    // the diskette message below is skipped.
    ok = z.ExportFaktur(n, stream);
    PoleVyexportovanychSouboru = z.PoleVyexportovanychSouboru;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu faktur"), e.zprava()});
  } catch (const std::exception &e) {
    // A value the file's layout cannot carry (a number too long for its field).
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu faktur"),
                                QString::fromUtf8(e.what())});
  }
  // Said only when the file is on the diskette: a failed write has been reported already.
  if (ok && n.TypVystupuSouboru == VystupSouboruNaDisketu)
    hx::ui::informace(this, QStringLiteral("Zápis souboru faktur"),
                      QStringLiteral("Soubor faktur byl úspěšně zapsán.\n\nVyjměte disketu z disketové mechaniky ") +
                          jednotka(n.CilFaktur));
  hide();
  return ok;
}
