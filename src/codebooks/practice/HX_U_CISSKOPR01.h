// The rights groups codebook: the list "Číselník skupin oprávnění" and the dialog of a group with its list of
// rights, edited in memory and saved with the group in one transaction.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/opravneni.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QTableWidget;
class QPushButton;
class TVkComboEdit;
class TVkEdit;

class THX_F_CISSKOPR01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISSKOPR01(QWidget *parent = nullptr);

  TRec_CisSkupinyOpravneni rec_CisSkupinyopravneni;
  QAction *Act_CisSkupOpravneni_Detail = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  void prvniNaplneni(bool modalni) override;
  void aktivace() override;
  void dvojklik() override { Detail(); }
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  void Zrus() override;

private:
  void Detail();
};

class THX_F_CISSKOPR03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISSKOPR03(QWidget *parent = nullptr);

  void DetailSkupiny(TRec_CisSkupinyOpravneni &Rec);
  bool OpravaSkupiny(TRec_CisSkupinyOpravneni &Rec);
  bool NovaSkupina(TRec_CisSkupinyOpravneni &Rec);
  bool ZruseniSkupiny(TRec_CisSkupinyOpravneni &Rec);

  /// `OperaceDetail` while browsing the list, `OperaceOprava` or `OperaceNovy` while a row is edited.
  TTypOperace TypOperaceDetail = OperaceDetail;
  TRec_CisSkupinyOpravneni Akt_Rec_CisSkupinyOpravneni;
  TRec_CisOpravneni Akt_Rec_CisOpravneni;
  /// The group's rights as edited; nothing reaches the database before the group is saved.
  QList<hx::ciselniky::TRadekOpravneni> MD_CisOprSkup;

  TVkEdit *E_Kod = nullptr;
  TVkEdit *E_Nazev = nullptr;
  QTableWidget *G_CisOprSkup = nullptr;
  TVkComboEdit *E_Opravneni = nullptr;
  TVkEdit *E_NazevOpravneni = nullptr;
  TVkEdit *E_Hodnoty = nullptr;
  QCheckBox *CB_Prohlizeni = nullptr;
  QCheckBox *CB_Aktualizace = nullptr;
  QCheckBox *CB_Novy = nullptr;
  QCheckBox *CB_Zruseni = nullptr;
  QAction *Act_CisOpr_Ulozit = nullptr;
  QAction *Act_CisOpr_Zpet = nullptr;
  QAction *Act_CisOpr_Oprava = nullptr;
  QAction *Act_CisOpr_Novy = nullptr;
  QAction *Act_CisOpr_Zrus = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
  void nastavRezim() override;
  void poOtevreni() override;

private:
  bool spustRezim(TTypOperace operace, const QString &pripona, TRec_CisSkupinyOpravneni &Rec);
  void nastavStavy();
  void zobrazRadek();
  void obnovSeznam(int radek);
  void zmenaKoduOpravneni();
  void OpravaRadku();
  void NovyRadek();
  void UlozitRadek();
  void Zpet();
  void ZrusRadek();

  QString m_titulekNavrh;
  QString m_puvodniKod;
};

HX_FORMULAR_DEKLARACE(THX_F_CISSKOPR01, HX_F_CISSKOPR01)
HX_FORMULAR_DEKLARACE(THX_F_CISSKOPR03, HX_F_CISSKOPR03)
