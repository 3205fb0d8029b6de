// The vaccination codebook: the list "Číselník očkování", the definition dialog that edits a definition with
// its terms in one transaction, and the term dialog that edits one term in memory.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_flow.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TVkComboBox;
class TVkComboEdit;
class TVkEdit;
class QFormLayout;

namespace hx::ciselniky {
/// A whole number of 0 to 999 (years, months, weeks, minutes).
QSpinBox *poleCelehoCisla(QWidget *rodic, const char *nazev);
/// Years, months and weeks on one row of the form, named `<prefix>Roky`, `<prefix>Mesice`, `<prefix>Tydny`.
void pridejInterval(QWidget *rodic, QFormLayout *f, const char *prefix, QSpinBox *&roky, QSpinBox *&mesice, QSpinBox *&tydny);
/// The two age limits with two decimals and their hints, named `<prefix>OdRoku` and `<prefix>DoRoku`.
void pridejVeky(QWidget *rodic, QFormLayout *f, const char *prefix, QDoubleSpinBox *&odRoku, QDoubleSpinBox *&doRoku);
} // namespace hx::ciselniky

class THX_F_CISOCK01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISOCK01(QWidget *parent = nullptr);

  /// The pick (a double-click in the list chooses).
  bool VyberCiselnik(TRec_CisOckoDef &Rec);

  TRec_CisOckoDef rec_CisOckoDef;
  QAction *Act_CisOckoDef_Detail = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  void prvniNaplneni(bool modalni) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  void Oprava() override;
  void Zrus() override;

private:
  void Detail();
};

/// The fields of one term: the term dialog's and the period panel's.
struct TPoleTerminu {
  TVkEdit *nazev = nullptr;
  QSpinBox *roky = nullptr;
  QSpinBox *mesice = nullptr;
  QSpinBox *tydny = nullptr;
  TVkComboEdit *typOckoMZ = nullptr;
  QDoubleSpinBox *odRoku = nullptr;
  QDoubleSpinBox *doRoku = nullptr;
  TVkEdit *davka = nullptr;
  QSpinBox *dobaOsetreni = nullptr;
  void napln(const TRec_CisOckoTerm &t);
  void cti(TRec_CisOckoTerm &t) const;
};

class THX_F_CISOCK02 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISOCK02(QWidget *parent = nullptr);

  void DetailOckovani(TRec_CisOckoDef Rec);
  bool OpravaOckovani(TRec_CisOckoDef &Rec);
  bool NoveOckovani(TRec_CisOckoDef &Rec);
  bool ZruseniOckovani(TRec_CisOckoDef Rec);

  TRec_CisOckoDef Akt_Rec_CisOckoDef;
  TRec_CisOckoTerm Akt_Rec_CisOckoTerm;
  /// The terms of a "T" definition while the dialog is open.
  QList<TRec_CisOckoTerm> MD_Terminy;

  TVkEdit *E_Def_Nazev = nullptr;
  TVkComboBox *CB_Def_Typ = nullptr;
  TVkComboEdit *E_Def_Pracoviste = nullptr;
  QCheckBox *CB_Def_Aktivni = nullptr;
  QCheckBox *CB_Def_Neplatne = nullptr;
  QCheckBox *CB_Def_Dobrovolne = nullptr;
  QWidget *P_Terminy = nullptr;
  QWidget *P_Perioda = nullptr;
  QTableWidget *G_Terminy = nullptr;
  TPoleTerminu Perioda;
  QAction *Act_OpravaTerminu = nullptr;
  QAction *Act_NovyTermin = nullptr;
  QAction *Act_ZruseniTerminu = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
  void nastavRezim() override;
  void poOtevreni() override;

private:
  bool spust(TTypOperace operace, const QString &pripona, TRec_CisOckoDef &Rec);
  TRec_CisOckoDef definice();
  QList<TRec_CisOckoTerm> terminy() const;
  void nastavPanely();
  void nastavPriznaky();
  void obnovTerminy(int radek);
  void seradTerminyNaTerminu(const QUuid &id);
  void OpravaTerminu();
  void NovyTermin();
  void ZruseniTerminu();

  QString m_titulekNavrh;
};

class THX_F_CISOCK03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CISOCK03(QWidget *parent = nullptr);

  bool OpravaTerminu(const TRec_CisOckoDef &Def, TRec_CisOckoTerm &Term);
  bool NovyTermin(const TRec_CisOckoDef &Def, TRec_CisOckoTerm &Term);

  TTypOperace TypOperace = OperaceNovy;
  TRec_CisOckoDef Rec_CisOckoDef;
  TRec_CisOckoTerm Akt_Rec_CisOckoterm;
  TRec_CisOckoTerm Rec_CisOckoterm;
  bool VysledekFormular = false;
  TPoleTerminu Pole;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  bool spust(TTypOperace operace, TTypOpravneni pravo, const TRec_CisOckoDef &Def, TRec_CisOckoTerm &Term);
  void Ulozit();
};

HX_FORMULAR_DEKLARACE(THX_F_CISOCK01, HX_F_CISOCK01)
HX_FORMULAR_DEKLARACE(THX_F_CISOCK02, HX_F_CISOCK02)
HX_FORMULAR_DEKLARACE(THX_F_CISOCK03, HX_F_CISOCK03)
