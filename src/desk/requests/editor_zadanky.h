// The editor shared by the eighteen request types: its modes, its four entry operations, the defaults of a new
// request and of a copy, the checks, the save into `Zadanky` (insert, or update of the locked row), printing,
// the way back to the detail, and the requester boxes. A type's editor adds its boxes, each bound to an element
// of the type's content document, and the defaults, checks and lookups of its own.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/records_requests.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "desk/requests/obsah_typu.h"
#include "desk/requests/pole_zadanky.h"
#include "desk/requests/vychozi_zadanek.h"
#include "ui/infra/VkForm.h"

#include <QtXml/QDomElement>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TObj_Anamneza;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;
class TVkRichEdit;
class TVkValidateEdit;

namespace hx::data {
class ZamekRadku;
}

namespace hx::desk::zadanky {

class THX_F_DESK16_Zadanka : public TVkForm {
  Q_OBJECT
public:
  using TUkonceniCallBack = std::function<void(const TRec_Zadanky &)>;

  /// `typ` is the type's code ("DESK16_OB"), `titulek` the window's design caption.
  THX_F_DESK16_Zadanka(const QString &typ, const QString &titulek, QWidget *parent = nullptr);
  ~THX_F_DESK16_Zadanka() override;

  // The entry operations the requests page calls.
  void DetailZadanky(const TRec_Zadanky &zadanka, const QDomElement &uzel, TUkonceniCallBack callBack = {});
  void OpravaZadanky(const TRec_Zadanky &zadanka, const QDomElement &uzel, TUkonceniCallBack callBack = {});
  void NovaZadanka(const QDomElement &uzel, TUkonceniCallBack callBack = {});
  void NovaZadankaKopie(const TRec_Zadanky &zadanka, const QDomElement &uzel, TUkonceniCallBack callBack = {});

  void NastavRezim();
  void NaplnFormular(const TObsahZadanky &obsah);
  std::unique_ptr<TObsahZadanky> NactiFormular() const;
  void ZobrazNeplatnost(bool neplatna);
  TRec_Zadanky SestavRec_Zadanky(const TObsahZadanky &obsah) const;
  /// The checks before a save or a print, in the type's order; the first failure shows its message, focuses
  /// its box and gives false.
  virtual bool KontrolaZadanky(const TObsahZadanky &obsah);
  bool UlozZadanku();
  void UlozATiskni();
  void TiskniZadanku();
  void ZpetNaDetail(const TRec_Zadanky &zadanka);
  void VyberICPZad();
  void VyberOdbZad();
  void VyberStredZad();
  void DoplnOdbStredZad();

  QString Typ() const { return m_typ; }

  TTypOperace TypOperace = OperaceDetail;
  bool RezimDetailZadanky = false;
  TRec_Zadanky Akt_Rec_Zadanky;
  TRec_Zadanky Rec_Zadanky;
  QDomElement NastaveniZadanek;
  TUkonceniCallBack UkonceniCallBack;
  bool PlneniPoli = false;

  QLabel *L_Nadpis = nullptr;
  QLabel *L_Neplatna = nullptr;
  TVkComboEdit *E_KodPoj = nullptr;
  QGroupBox *GB_Pazaduje = nullptr;
  TVkComboEdit *E_ICPZad = nullptr;
  TVkComboEdit *E_OdbZad = nullptr;
  TVkComboEdit *E_StredZad = nullptr;
  TVkDateEdit *E_DatZad = nullptr;
  TVkEdit *E_Pacient = nullptr;
  TVkMaskEdit *E_CisPojist = nullptr;
  TVkEdit *E_Nahrady = nullptr;
  TVkComboEdit *E_Dia = nullptr;
  QTabWidget *PC_Zadanka = nullptr;

  QAction *Act_Oprava = nullptr;
  QAction *Act_NovyKopie = nullptr;
  QAction *Act_Uloz = nullptr;
  QAction *Act_UlozeniTisk = nullptr;
  QAction *Act_Tisk = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_Zpet = nullptr;
  QPushButton *B_NovaKopie = nullptr;
  QPushButton *B_UlozeniTisk = nullptr;
  QPushButton *B_Tisk = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Oprava = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QPushButton *B_Zpet = nullptr;

protected:
  // Building the boxes, in tab order: each lands in the current column of the current tab or group.
  void Nadpis(const QString &text, const QString &pismeno = {}, const QString &neplatna = QStringLiteral("neplatný"));
  void Zalozka(const QString &titulek, const char *nazev);
  void Sloupec();
  void Skupina(const QString &titulek, const char *nazev = nullptr);
  void KonecSkupiny();
  /// The next boxes stand in one row under the label.
  void Radek(const QString &popisek);
  void KonecRadku();
  QLabel *Popisek(const QString &text);
  TVkEdit *Text(const char *nazev, const QString &popisek, const char *prvek, int delka = 0, quint16 volby = 0);
  TVkComboEdit *Kod(const char *nazev, const QString &popisek, const char *prvek, const char *maska = nullptr,
                    quint16 volby = 0);
  /// A diagnosis code with the ICD-10 picker.
  TVkComboEdit *Diagnoza(const char *nazev, const QString &popisek, const char *prvek, int delka = 5);
  TVkRichEdit *Memo(const char *nazev, const QString &popisek, const char *prvek, quint16 volby = 0, int radku = 3);
  TVkDateEdit *Datum(const char *nazev, const QString &popisek, const char *prvek, quint16 volby = 0);
  TVkMaskEdit *Cas(const char *nazev, const QString &popisek, const char *prvek);
  QCheckBox *Zaskrt(const char *nazev, const QString &text, const char *prvek, quint16 volby = 0);
  QRadioButton *Prepinac(const char *nazev, const QString &text, const char *prvek);
  TVkValidateEdit *Cislo(const char *nazev, const QString &popisek, const char *prvek, quint16 volby = 0,
                         int delka = 0);
  TVkValidateEdit *Desetinne(const char *nazev, const QString &popisek, const char *prvek, int mist,
                             quint16 volby = 0, int delka = 11);
  TVkValidateEdit *Castka(const char *nazev, const QString &popisek, const char *prvek, quint16 volby = 0);
  TVkMaskEdit *Maska(const char *nazev, const QString &popisek, const char *prvek, const char *maska,
                     quint16 volby = 0);
  TVkComboBox *Vyber(const char *nazev, const QString &popisek, const char *prvek,
                     const QList<std::pair<QString, QString>> &polozky);
  /// A push button beside the boxes, run by an action of the window.
  QPushButton *Tlacitko(QAction *akce);

  // The common boxes.
  void Pojistovna();
  void Zadatel(const QString &titulek = QStringLiteral("Požaduje"));
  void Pacient(quint16 volby = 0, const QString &popisek = QStringLiteral("Pacient:"));
  void CisloPojistence(quint16 volby = BezTabu);
  void Nahrady();
  /// `E_Dia` and the other diagnoses `E_ODia1` … `E_ODia<pocet>`.
  void Diagnozy(int pocet, int delka = 5, const QString &popisek = QStringLiteral("Z. dia.:"));
  /// The buttons; every editor calls it last.
  void Dokonci();

  // What a type adds. The defaults run after the common ones of a new request or a copy.
  /// What a new request and a copy both take anew from the open patient.
  virtual void VychoziObou(TObsahZadanky &) {}
  virtual void VychoziNove(TObsahZadanky &obsah);
  virtual void VychoziKopie(TObsahZadanky &obsah);
  /// The requester of a new request or a copy: the workplace's provider number with its doctor's specialty and
  /// cost centre (a copy keeps its own where the doctor is not found).
  virtual void VychoziZadatel(TObsahZadanky &obsah, bool kopie) const;
  /// After the boxes were filled from a content (while `PlneniPoli` is still set).
  virtual void PoNaplneni(const TObsahZadanky &) {}
  /// After the mode set the boxes' states.
  virtual void PoNastaveniRezimu() {}
  /// "Zavřít" may close the window; the physiotherapy and home-care editors ask first.
  virtual bool PredZavrenim() { return true; }
  /// After the boxes were read into a content.
  virtual void PoNacteni(TObsahZadanky &) const {}
  /// The box a correction, a copy and a new request with a known requester and diagnosis start in.
  virtual QWidget *PrvniPole() const;
  /// The box of a new request with a known requester (the requester otherwise).
  virtual QWidget *FokusNove(const TObsahZadanky &obsah) const;
  /// Shows the tab of a failed box.
  void ZobrazPole(QWidget *pole, bool vybrat = false);
  /// The common checks: the date, then `hlavni` as the required diagnosis (when set), then the optional ones.
  bool KontrolaSpolecna(const TObsahZadanky &obsah, const QString &hlavni, const QStringList &nepovinne);

  // The open patient and what the defaults take from him.
  TRec_Kartoteka PacientKarty() const;
  TRec_KartotekaEvidence KartaPacienta() const;
  QString JmenoPacienta() const;
  /// The temporary address when its street is filled, else the permanent one.
  QString AdresaPrechodna() const;
  /// The permanent address when its street is filled, else the temporary one.
  QString AdresaTrvala() const;
  /// The default diagnoses: the day's note's alone, else the first `pocet` of the last anamnesis; the card's
  /// diagnosis when the first is still empty.
  QStringList VychoziDiagnozy(int pocet) const;
  /// Fills `kodPoj` and `cisPojist` from the insurance valid today; false when there is none.
  bool DoplnPojisteni(TObsahZadanky &obsah) const;
  /// The workplace's provider number, and the specialty and cost centre of its doctor when found.
  void DoplnZadatele(TObsahZadanky &obsah) const;
  /// The birth number, the name, the temporary address and the age, as the laboratory sheets carry them.
  void DoplnIdentitu(TObsahZadanky &obsah) const;
  /// Whole 365.25-day years of the patient's age today, at least 1; 0 without a date of birth.
  qint32 StariPacienta() const;
  /// The element's diagnoses in order get `VychoziDiagnozy`.
  void DoplnDiagnozy(TObsahZadanky &obsah, const QStringList &prvky) const;
  /// The boxes of one choice: a tick unticks the others (not while the boxes are filled).
  void Vylucne(const QList<QAbstractButton *> &boxy, std::function<void()> poZmene = {});
  QWidget *pole(const QString &nazev) const;
  /// `E_Dia` as a plain widget.
  QWidget *PoleDia() const;
  bool eventFilter(QObject *watched, QEvent *event) override;

  /// A new request's name line holds the address after "; " (OB, K, Z, OKB).
  bool m_pacientSAdresou = false;
  /// The elements of the default diagnoses of a new request, in order.
  QStringList m_diagnozyNove{QStringLiteral("dia")};
  /// The box of `PrvniPole`; null for `E_Dia`.
  QWidget *m_prvniPole = nullptr;
  /// Checks: the required diagnosis (empty for none) and the optional ones.
  QString m_hlavniDiagnoza = QStringLiteral("dia");
  QStringList m_nepovinneDiagnozy;

  std::unique_ptr<TObsahZadanky> m_obsah;
  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;

private:
  QWidget *pridej(QWidget *w, const char *nazev, const QString &popisek, DruhPole druh, const char *prvek,
                  quint16 volby);
  void zobraz();
  void ukonciOpravu();
  bool prectiObsah(const TRec_Zadanky &zadanka, TObsahZadanky &obsah, const QString &titulek);
  void doplnHlavicku(TObsahZadanky &obsah, bool kopie) const;
  void vytiskni(const TRec_Zadanky &zadanka);
  void zavri();
  void zpet();
  void vstupICP();

  QString m_typ;
  QString m_titulek;
  TVazbyPoli m_vazby;
  QBoxLayout *m_hlavni = nullptr;
  QBoxLayout *m_sloupce = nullptr;
  QFormLayout *m_form = nullptr;
  QFormLayout *m_formMimoSkupinu = nullptr;
  QBoxLayout *m_radek = nullptr;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

} // namespace hx::desk::zadanky
