// The label dialog "Tisk štítků": the open patient's labels on A4 sheets or on a roll of a ZPL label printer.
#pragma once

#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace hx::desk {

/// The six texts of one label as the user left them in a page's fields.
struct TUdajeStitku {
  QString priJmTit, rodCis, kodPoj, bydliste, diagnoza, pracoviste;
};

/// The fields' first texts: the patient's only while one is open, the card's diagnosis and the workplace always.
TUdajeStitku VychoziUdajeStitku(const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &karta, bool pacientOtevren,
                                const QString &pracoviste);
/// Refills the label memory table with `pocet` identical rows in the dataset's form, cut to its field lengths.
void NaplnStitky(const TUdajeStitku &udaje, int pocet);

} // namespace hx::desk

class THX_F_DESK04 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK04(QWidget *parent = nullptr);
  ~THX_F_DESK04() override;

  /// Fills both pages for the patient and his card and shows the dialog modally.
  void TiskStitku(const TRec_Kartoteka &Rec_Kartoteka, const TRec_KartotekaEvidence &Rec_KartotekaEvidence);
  /// Prints the active page: the sheet through the preview, the roll straight to the label printer.
  void Tisk();

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TRec_KartotekaEvidence Akt_Rec_KartotekaEvidence;

  QTabWidget *PC_TypStitku = nullptr;
  QWidget *TS_Stitky_Arch = nullptr;
  QWidget *TS_Stitky_Kotouc = nullptr;
  QLineEdit *E_PriJmTit_Arch = nullptr, *E_PriJmTit_Kotouc = nullptr;
  QLineEdit *E_RodCis_Arch = nullptr, *E_RodCis_Kotouc = nullptr;
  QLineEdit *E_KodPoj_Arch = nullptr, *E_KodPoj_Kotouc = nullptr;
  QLineEdit *E_Bydliste_Arch = nullptr, *E_Bydliste_Kotouc = nullptr;
  QLineEdit *E_Dia_Arch = nullptr, *E_Dia_Kotouc = nullptr;
  QLineEdit *E_Pracoviste_Arch = nullptr, *E_Pracoviste_Kotouc = nullptr;
  QComboBox *CB_Sestava_Arch = nullptr, *CB_Sestava_Kotouc = nullptr;
  QComboBox *CB_Tiskarny_Kotouc = nullptr;
  QSpinBox *E_PocetStitku_Kotouc = nullptr;
  QAction *Act_Tisk = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_Sablony_Arch = nullptr;
  QAction *Act_Sablony_Kotouc = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  struct Strana {
    QLineEdit *jmeno, *rodCis, *kodPoj, *bydliste, *dia, *pracoviste;
  };
  QWidget *vytvorStranu(const QString &pripona, Strana &s, QComboBox *&sestava, QAction *&sablony, const QString &klic);
  Strana arch() const;
  Strana kotouc() const;
  static hx::desk::TUdajeStitku udaje(const Strana &s);
  static void vypln(const Strana &s, const hx::desk::TUdajeStitku &u, bool jenKarta);
  void sablony(const QString &klic, QComboBox *sestava);
  void ulozParametry();
};

HX_FORMULAR_DEKLARACE(THX_F_DESK04, HX_F_DESK04)
