// The template manager "Tiskové šablony": for one printout key, which templates are offered, which is the
// default, their order and offsets, for every computer or this one; and creating, editing and deleting
// the user's templates.
#pragma once

#include "print/sablony_data.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class THX_Spojeni;

class THX_F_FastRep01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_FastRep01(QWidget *parent = nullptr);
  ~THX_F_FastRep01() override;

  /// Loads the key's templates and the user's settings and shows the dialog modally.
  void NastavTiskoveSablonyFormulare(const QString &Formular, bool MoznostNastavitPozici);

  QList<hx::tisk::TNastaveniSablony> MD_TiskoveSablony;
  QString Formular;
  bool MoznostNastavitPozici = false;
  int Aktualni = -1;

  /// The computer scope is active: the box ticked and "Pouze pro tento počítač" chosen.
  bool RozsahPC() const;
  void Nacti();
  void Preciskuj();
  void Posun(int oKolik);
  void PrepniPouziti(int radek);
  void PrepniVychozi(int radek);
  void UlozNastaveni();
  void NovaSablona();
  void UpravaSablony();
  void ZruseniSablony();

  QLabel *L_Pocitac = nullptr;
  QLabel *L_Uzivatel = nullptr;
  QStackedWidget *P_Panely = nullptr;
  QTableWidget *G_Sablony = nullptr;
  QTableWidget *G_SablonyPC = nullptr;
  QLabel *L_Jmeno = nullptr;
  QLabel *L_JmenoPC = nullptr;
  QSpinBox *SE_HorniOkraj = nullptr;
  QSpinBox *SE_LevyOkraj = nullptr;
  QSpinBox *SE_HorniOkrajPC = nullptr;
  QSpinBox *SE_LevyOkrajPC = nullptr;
  QCheckBox *CB_Vychozi = nullptr;
  QCheckBox *CB_Pouziti = nullptr;
  QCheckBox *CB_VychoziPC = nullptr;
  QCheckBox *CB_PouzitiPC = nullptr;
  QCheckBox *CB_NastaveniPC = nullptr;
  QGroupBox *RG_Rozsah = nullptr;
  QRadioButton *RB_Obecna = nullptr;
  QRadioButton *RB_PouzePC = nullptr;
  QPushButton *B_Nahoru = nullptr;
  QPushButton *B_Dolu = nullptr;
  QPushButton *B_Uprava = nullptr;
  QPushButton *B_Nova = nullptr;
  QPushButton *B_Zruseni = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  bool FormCloseQuery() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void zobraz();
  void zmenaRozsahu();
  bool pravo(char druh, const QString &titulek);
  void poNavrhu(bool ulozeno, const QUuid &id);
  QSqlDatabase db();

  std::unique_ptr<THX_Spojeni> m_spojeni;
  bool m_plneni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_FastRep01, HX_F_FastRep01)
