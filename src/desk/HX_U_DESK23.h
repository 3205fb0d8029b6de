// The magistraliter preparations "Magistralitér": named texts of compounded drugs with their dosage, by scope; the
// prescriptions pick one modally.
#pragma once

#include "desk/okno_textu.h"

#include "core/data/records_clinical.h"
#include "ui/filtry/HX_F_DESK23_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class QPlainTextEdit;

class THX_F_DESK23 : public hx::desk::TOknoZaznamuTextu<TRec_Magistr> {
  Q_OBJECT
public:
  explicit THX_F_DESK23(QWidget *parent = nullptr);
  ~THX_F_DESK23() override;

  /// The modal pick: true and the chosen preparation when one was picked.
  bool VyberLek(TRec_Magistr &Rec);
  /// The window as an MDI child standing on the preparation.
  void PrehledMagistr(const TRec_Magistr &Rec);
  void PrehledLeku(const TRec_Magistr &Rec);
  /// A new preparation of the text, of global scope; the window closes after it.
  void UlozLek(const QString &Text);
  void AutoCreateForm();

  TRec_Magistr Rec_Magistr;
  TRec_Magistr Akt_Rec_Magistr;
  bool RezimVyberu = false;
  bool Vybrano = false;
  THX_F_DESK23_Filtr HX_F_DESK23_Filtr;

  QPlainTextEdit *M_TextLek = nullptr;
  TVkEdit *E_DS = nullptr;

protected:
  void nactiRadky(const QSqlDatabase &db, const QString &zacatekNazvu) override;
  QVariant bunka(int radek, const QString &pole) const override;
  void zobrazZaznam(const TRec_Magistr &r) override;
  bool zamkniZaznam(const QSqlDatabase &db, qint32 id, TRec_Magistr &r) override;
  TRec_Magistr &aktualniZaznam() override { return Akt_Rec_Magistr; }
  TRec_Magistr prazdnyZaznam() const override;
  bool ulozFormular(const QSqlDatabase &db, qint32 &id) override;
  void zrusRadek(const QSqlDatabase &db, qint32 id) override;
  void nastavOvladani(bool uprava) override;
  QWidget *prvniPoleUpravy() const override;
  QString podminkaFiltru() const override { return HX_F_DESK23_Filtr.SestavFiltrSQL(); }
  bool dialogFiltru() override;
  void vyber() override;
  void showEvent(QShowEvent *event) override;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK23, HX_F_DESK23)
