// The print-settings dialogs of the document printouts: the pattern (template, preview, printer, copies,
// the user's stored defaults, the template check and the template manager) and its members.
#pragma once

#include "core/data/records_patients.h"
#include "core/types/datetime.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QUuid>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

/// The settings records the print windows take (declared with the print windows they serve).
struct THX_F_REP82_Nastaveni {
  QUuid IdSablony;
  bool ZobrazeniNahledu = false;
  bool TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
  qint32 PocetKopii = 1;
};
using THX_F_REP90_Nastaveni = THX_F_REP82_Nastaveni;
using THX_F_REP92_Nastaveni = THX_F_REP82_Nastaveni;
using THX_F_REP118_Nastaveni = THX_F_REP82_Nastaveni;
struct THX_F_REP94_Nastaveni {
  QUuid IdSablony;
  bool ZobrazeniNahledu = false;
  bool TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};
using THX_F_REP122_Nastaveni = THX_F_REP94_Nastaveni;
struct THX_F_REP104_Nastaveni {
  TRec_Kartoteka Rec_Kartoteka;
  QUuid IdSablony;
  bool TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};
struct THX_F_REP106_Nastaveni {
  QUuid TypFormulareProhlidky;
  QUuid IdSablony;
  qint32 PoziceTisku = 1;
  bool ZobrazeniNahledu = false;
  bool TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
  qint32 PocetKopii = 1;
};
struct THX_F_REP110_Nastaveni {
  QUuid IdSablony;
  bool TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};
struct THX_F_REP102_Nastaveni {
  QUuid ObjednaciKnihaId;
  TDateTime DenObjednavek;
  QUuid IdSablony;
};
struct THX_F_REP96_Nastaveni {
  TDateTime PlatnostKeDni;
  qint32 Trideni = 0;
  QUuid IdSablony;
};

/// How a member differs from the pattern.
struct TPopisNastaveniTisku {
  const char *nazevFormulare;
  const char *titulek;
  QString formular;           ///< template key
  bool nahled = true;         ///< the preview box
  bool tiskarna = true;       ///< the printer group
  bool kopie = true;          ///< the copies edit
  bool vychoziVolby = true;   ///< the box that stores the choices as defaults
  bool kontrolaPriZobrazeni = true;
  bool nahledVychozi = false; ///< `zobrazeniNahledu` when nothing is stored
  bool okraje = true;         ///< the template manager edits offsets
};

/// The pattern of the family; members add their own controls and records.
class TNastaveniTiskuDokladu : public TVkForm {
  Q_OBJECT
public:
  TNastaveniTiskuDokladu(const TPopisNastaveniTisku &popis, QWidget *parent = nullptr);
  ~TNastaveniTiskuDokladu() override;

  bool TiskNastaven = false;
  /// The stored defaults, read when the window is created.
  THX_F_REP82_Nastaveni Rec_NastaveniTisku;

  QComboBox *CB_Sestava = nullptr;
  QPushButton *Button1 = nullptr;
  QCheckBox *CB_Nahled = nullptr;
  QGroupBox *GroupBox1 = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
  QComboBox *CB_ZvolenaTiskarna = nullptr;
  QSpinBox *E_PocetKopii = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *Button2 = nullptr;
  QCheckBox *CB_VychoziVolby = nullptr;
  QTimer *T_Show = nullptr;
  QAction *Act_Sablony = nullptr;
  QAction *Act_OK = nullptr;
  QAction *Act_Zavrit = nullptr;

  /// The template key the dialog lists (a member may change it before showing).
  QString Formular;
  /// The template maintenance of the "..." button.
  void Sablony();
  /// The template check: OK enabled when a template is listed; else the message, and with `znovu`
  /// the template manager.
  void KontrolaSablon(bool znovu);
  void NastavPovoleni();

protected:
  /// Shows the dialog with the stored defaults in the controls and, after a valid OK, the choices.
  bool ZadejObecne(THX_F_REP82_Nastaveni &vysledek);
  /// Whether the choice of printer is valid for OK.
  virtual bool PlatnaVolba() const;
  virtual void PoKontrole();
  /// The layout's place for a member's controls, above the printer group.
  QWidget *MistoProOvladace() const { return m_misto; }
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void ulozParametry(const THX_F_REP82_Nastaveni &r);

  TPopisNastaveniTisku m_popis;

private:
  void Ok();
  QWidget *m_misto = nullptr;
};

#define HX_NASTAVENI_TISKU(Trida, Zaznam)                                                                  \
  class Trida : public TNastaveniTiskuDokladu {                                                            \
    Q_OBJECT                                                                                               \
  public:                                                                                                  \
    explicit Trida(QWidget *parent = nullptr);                                                             \
    bool ZadejParametry(Zaznam &nastaveni);                                                                \
  };

HX_NASTAVENI_TISKU(THX_F_REP81, THX_F_REP82_Nastaveni)
HX_NASTAVENI_TISKU(THX_F_REP89, THX_F_REP90_Nastaveni)
HX_NASTAVENI_TISKU(THX_F_REP117, THX_F_REP118_Nastaveni)
HX_NASTAVENI_TISKU(THX_F_REP91, THX_F_REP92_Nastaveni)
HX_NASTAVENI_TISKU(THX_F_REP93, THX_F_REP94_Nastaveni)
HX_NASTAVENI_TISKU(THX_F_REP121, THX_F_REP122_Nastaveni)
HX_NASTAVENI_TISKU(THX_F_REP103, THX_F_REP104_Nastaveni)

class THX_F_REP105 : public TNastaveniTiskuDokladu {
  Q_OBJECT
public:
  explicit THX_F_REP105(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_REP106_Nastaveni &nastaveni);
  QLabel *L_TypFormulareProhlidky = nullptr;
  QSpinBox *E_PoziceTisku = nullptr;
  QUuid AktTypFormulareProhlidky;

protected:
  void PoKontrole() override;
};

class THX_F_REP109 : public TNastaveniTiskuDokladu {
  Q_OBJECT
public:
  explicit THX_F_REP109(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_REP110_Nastaveni &nastaveni);
  QAction *Act_UlozitVychozi = nullptr;
  QPushButton *B_UlozitVychozi = nullptr;
};

class THX_F_REP101 : public TNastaveniTiskuDokladu {
  Q_OBJECT
public:
  explicit THX_F_REP101(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_REP102_Nastaveni &nastaveni);
  QComboBox *CB_ObjednaciKnihy = nullptr;
  QDateEdit *E_DatObjednani = nullptr;

protected:
  bool PlatnaVolba() const override { return true; }
};

class THX_F_REP95 : public TNastaveniTiskuDokladu {
  Q_OBJECT
public:
  explicit THX_F_REP95(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_REP96_Nastaveni &nastaveni);
  QDateEdit *E_PlatnostKeDni = nullptr;
  QRadioButton *RB_TrideniKod = nullptr;
  QRadioButton *RB_TrideniNazev = nullptr;

protected:
  bool PlatnaVolba() const override { return true; }
};

HX_FORMULAR_DEKLARACE(THX_F_REP81, HX_F_REP81)
HX_FORMULAR_DEKLARACE(THX_F_REP89, HX_F_REP89)
HX_FORMULAR_DEKLARACE(THX_F_REP117, HX_F_REP117)
HX_FORMULAR_DEKLARACE(THX_F_REP91, HX_F_REP91)
HX_FORMULAR_DEKLARACE(THX_F_REP93, HX_F_REP93)
HX_FORMULAR_DEKLARACE(THX_F_REP121, HX_F_REP121)
HX_FORMULAR_DEKLARACE(THX_F_REP103, HX_F_REP103)
HX_FORMULAR_DEKLARACE(THX_F_REP105, HX_F_REP105)
HX_FORMULAR_DEKLARACE(THX_F_REP109, HX_F_REP109)
HX_FORMULAR_DEKLARACE(THX_F_REP101, HX_F_REP101)
HX_FORMULAR_DEKLARACE(THX_F_REP95, HX_F_REP95)
