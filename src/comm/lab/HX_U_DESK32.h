// The editor of a user's text keys for the health-record export (dekurs or finding keys).
#pragma once

#include "comm/lab/klice_izip.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

// Shows a user's keys in a grid with detail fields, in one of two modes: browsing the list or
// editing one key. The list that Seznam() hands out is the form's own member, held apart from the
// one IZipKlice points to.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TIZipKlice;

enum TAktRezimKlicu { RezimProhlizeniKlicu, RezimUpravaKlice };

class THX_F_DESK32 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK32(QWidget *parent = nullptr);

  /// Edits the list modally; saved, the list is stored for its user and kind and true returned.
  bool NastaveniKlicuIZip(TIZipKlice *klice);

  // Null until a list is set; the class declares no destructor of its own that would free it.
  TIZipKlice *IZipKlice = nullptr;
  QStringList CisHodnotyIZip;
  TAktRezimKlicu AktRezim = RezimProhlizeniKlicu;
  TTypOperace TypOperace = OperaceOprava;
  QUuid idAktVety;
  bool ProgressTabulka = false;
  bool ZmenaKlicu_InProgress = false;

  QTableWidget *G_Klice = nullptr;
  QLineEdit *E_Text = nullptr;
  QComboBox *CB_Hodnota = nullptr;
  QCheckBox *CB_Vychozi = nullptr;
  QPushButton *B_Oprava = nullptr;
  QPushButton *B_Novy = nullptr;
  QPushButton *B_Zrus = nullptr;
  QPushButton *B_Nahoru = nullptr;
  QPushButton *B_Dolu = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zpet = nullptr;
  QPushButton *B_Zavrit = nullptr;

  // The reference points into the form: it is valid only while the form lives and shows later
  // changes of the list.
  const hx::lab::TSeznamKlicuIZip &Seznam() const { return m_seznam; }

protected:
  bool FormCloseQuery() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void naplnMrizku(int aktualni);
  void zobrazDetail();
  void nastavRezim(TAktRezimKlicu rezim);
  void Oprava();
  void Novy();
  void Zrus();
  void Posun(bool nahoru);
  void Ulozit();
  void Zpet();

  // Held by value, so this header needs the full type from klice_izip.h.
  hx::lab::TSeznamKlicuIZip m_seznam;
  bool m_ulozeno = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK32, HX_F_DESK32)
