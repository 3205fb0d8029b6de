// The consult report frame of the patient card's laboratory page: one report of another provider with its
// subject, date, time, author and text, read-only; the whole text or the selection copied into the daily note
// or the clipboard, and the report printed on A4 or A5.
#pragma once

#include "comm/lab/ramec_laboratore.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/records_lab.h"

class QAction;
class QLineEdit;
class QTextEdit;
class QToolBar;

class THX_F_KONZVYS01 : public TRamecLaboratore {
  Q_OBJECT
public:
  explicit THX_F_KONZVYS01(QWidget *parent = nullptr);
  ~THX_F_KONZVYS01() override;

  /// `owner` is the desk window, whose page holds the daily note.
  void FrameCreate(QWidget *owner);
  void FrameDestroy();
  /// The patient the hosting page was handed; the print of a report names him.
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void AktivaceKONZVYS();
  bool DeaktivaceKONZVYS();
  /// Shows the report, read again by its id (a report gone from the table leaves the view as it was).
  void NactiAktVysledky(TRec_KonzZpravy Rec_KonzZpravy);
  void UvolniAktVysledky();

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TRec_KonzZpravy Akt_Rec_KonzZpravy;
  /// The connection the frame reads on; unset, its connection of the data module.
  QSqlDatabase Spojeni;

  QToolBar *ToolBar = nullptr;
  QLineEdit *E_NazevZpravy = nullptr;
  QLineEdit *E_DatZpravy = nullptr;
  QLineEdit *E_CasZpravy = nullptr;
  QLineEdit *E_AutorZpravy = nullptr;
  QTextEdit *E_TextZpravy = nullptr;

  QAction *Act_Tisk = nullptr;
  QAction *Act_PrepisDoDekursu = nullptr;
  QAction *Act_PrepisDoSchranky = nullptr;
  QAction *Act_PrepisVyberuDoDekursu = nullptr;
  QAction *Act_PrepisVyberuDoSchranky = nullptr;

  /// The print: the settings dialog, then the report of the chosen format.
  void TiskZpravy();
  void NastavAkce();

private:
  QSqlDatabase db() const;
  void zobraz();
  QString vyber() const;

  THX_Spojeni ADO_Spojeni{QStringLiteral("KONZVYS01")};
  bool m_aktivni = false;
};
