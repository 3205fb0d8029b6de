// The text templates and phrases "Textové vzory": rich texts by scope, default templates of a kind, hot keys and
// keywords; the record editors pick from it and store into it.
#pragma once

#include "desk/okno_textu.h"

#include "core/data/records_clinical.h"
#include "ui/filtry/HX_F_DESK21_Filtr.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class THX_F_RichView;

class THX_F_DESK21 : public hx::desk::TOknoZaznamuTextu<TRec_Vzory> {
  Q_OBJECT
public:
  explicit THX_F_DESK21(QWidget *parent = nullptr);
  ~THX_F_DESK21() override;

  using TVyberCallBack = std::function<void(TRec_Vzory &Rec_Vzory)>;

  /// The pick of a template (or a phrase): the callback is called once, with the template the user picks.
  void VyberVzor(TVyberCallBack callBack);
  void VyberFrazi(TVyberCallBack callBack);
  /// A new template of the given name and RTF text, of global scope.
  void UlozVzor(const QString &Nazev, const QString &Text);
  /// A new phrase of the RTF text, the signed-in user's own.
  void UlozFrazi(const QString &Text);
  /// A new default template of the kind ("zprava", "anamneza", "dekurs"), the signed-in user's own.
  void UlozVychoziVzor(const QString &typVychozi, const QString &Nazev, const QString &Text);
  /// The window from the main menu, standing on the template.
  void PrehledVzoru(const TRec_Vzory &Rec);
  void AutoCreateForm();

  TRec_Vzory Rec_Vzory;
  TRec_Vzory Akt_Rec_Vzory;
  bool RezimVychoziVzor = false;
  TVyberCallBack VyberCallBack;
  THX_F_DESK21_Filtr HX_F_DESK21_Filtr;

  QGroupBox *GB_Vychozi = nullptr;
  QCheckBox *CH_Vychozi = nullptr;
  QComboBox *CB_Identifikace = nullptr;
  QComboBox *CB_Klavesa = nullptr;
  TVkEdit *E_KlicoveSlovo = nullptr;
  THX_F_RichView *HX_FR_RichView = nullptr;

protected:
  void nactiRadky(const QSqlDatabase &db, const QString &zacatekNazvu) override;
  QVariant bunka(int radek, const QString &pole) const override;
  void zobrazZaznam(const TRec_Vzory &r) override;
  bool zamkniZaznam(const QSqlDatabase &db, qint32 id, TRec_Vzory &r) override;
  TRec_Vzory &aktualniZaznam() override { return Akt_Rec_Vzory; }
  TRec_Vzory prazdnyZaznam() const override;
  bool ulozFormular(const QSqlDatabase &db, qint32 &id) override;
  void zrusRadek(const QSqlDatabase &db, qint32 id) override;
  void nastavOvladani(bool uprava) override;
  QWidget *prvniPoleUpravy() const override;
  QString podminkaFiltru() const override { return HX_F_DESK21_Filtr.SestavFiltrSQL(); }
  bool dialogFiltru() override;
  void vyber() override;

private:
  bool vstup();
  void ulozeni(const TRec_Vzory &novy, QWidget *pole);
  THX_F_Ciselnik *cisVychozi() const;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK21, HX_F_DESK21)
