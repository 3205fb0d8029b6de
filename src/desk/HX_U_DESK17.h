// The desk's page "MUDr.": the doctor's free plain-text report of the patient for the user's report circle,
// edited in place under a row lock taken at the first keystroke.
#pragma once

#include "desk/strany.h"
#include "desk/zprava_lekare.h"

#include "core/data/HX_U_DM.h"

#include <memory>

class QAction;
class QPlainTextEdit;

class THX_F_DESK17 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK17(QWidget *parent = nullptr);
  ~THX_F_DESK17() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_MUDR; }

  /// Saves the text; an empty text removes the report. True when saved.
  bool UlozeniNalezu();
  /// Drops the change after the user agreed; true when dropped.
  bool ZpetNalez();
  /// The print settings, then the named report of the chosen format with the selected text, or the text from the
  /// caret to the end.
  void TiskNalezu(bool hlavicka);
  /// The text the printout carries.
  QString TextKTisku() const;

  /// 1 while a change is being made.
  qint32 AktRezim = 0;
  bool JeNalez = false;
  bool NalezZmenen = false;
  QPlainTextEdit *E_TextNalez = nullptr;
  QAction *Act_Nalez_Ulozeni = nullptr;
  QAction *Act_Nalez_Zpet = nullptr;
  QAction *Act_Nalez_Tisk_Header = nullptr;
  QAction *Act_Nalez_Tisk_NoHeader = nullptr;
  QAction *Act_Nalez_Kopirovat = nullptr;
  QAction *Act_Nalez_Vyjmout = nullptr;
  QAction *Act_Nalez_Vlozit = nullptr;
  QAction *Act_Nalez_TextZpet = nullptr;
  QAction *Act_Nalez_TextVpred = nullptr;
  QMenu *PABar_MUDR = nullptr;

private:
  void NactiNalez();
  void zmenaTextu();
  void NastavStavAkci();
  /// Copy, cut and paste by the editor's focus, selection and the clipboard; undo and redo by its history.
  void NastavStavSchranky();
  bool eventFilter(QObject *o, QEvent *e) override;
  void ukonciZmenu();
  QString okruh() const;

  hx::desk::TZpravaLekare m_zprava;
  bool PlneniNalezu = false;
  bool NastavitPozici = true;
  bool JeAktivniStrana = false;
  quint16 LastKey = 0;
  bool m_zpetMozne = false;
  bool m_vpredMozne = false;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk17")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk17_update")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

namespace hx::desk {
/// Enters the page's factory and the printouts' named reports.
void RegistrujStranuZpravyLekare();
} // namespace hx::desk
