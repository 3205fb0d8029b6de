// The billing run window: it assembles the batches with the wizard's conditions and, at every file boundary,
// writes the batch file and follows it with the invoices and the e-submissions.
#pragma once

#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_invoices.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QElapsedTimer>

class QLabel;
class QProgressBar;
class QTimer;

class THX_F_VYUC02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC02(QWidget *parent = nullptr);
  ~THX_F_VYUC02() override;

  /// Runs the billing with the wizard's conditions while the window is shown modally.
  void ZpracujVyuctovani(const hx::billing::THX_F_VYUC01_Nastaveni &nastaveni);
  void ProvedVyuctovani();

  hx::billing::THX_F_VYUC01_Nastaveni Nastaveni;
  hx::billing::THX_F_VYUC04_Nastaveni HX_F_VYUC04_Nastaveni;
  QList<TRec_PojDavky> PoleSestavenychDavek;
  QList<TRec_PojDavky> PoleDavekProExport;
  QList<TRec_PojDavky> PoleDavekProFakturu;
  bool chybaPriSestaveni = false;
  bool chybaPriFakturaci = false;
  bool chybaPriVlozeniMedia = false;

  QLabel *L_Faze = nullptr;
  QLabel *L_Pojistovna = nullptr;
  QLabel *L_Davka = nullptr;
  QLabel *L_Celkem = nullptr;
  QProgressBar *PB_Prubeh = nullptr;
  QTimer *Timer1 = nullptr;

private:
  QSqlDatabase db() const { return ADO_Spojeni.db(); }
  void zobrazDavku(const TRec_PojDavky &d);
  /// The batch's number and totals as they grow.
  void zobrazSoucty(const TRec_PojDavky &d);
  QElapsedTimer m_posledniZobrazeni;
  /// Writes the collected batches into their file (into `stream` for an insurer that takes e-submissions); the
  /// file's GUID in `soubor`. False when it was not written.
  bool exportujDavky(QByteArray &stream, QUuid &soubor);
  /// The follow-up of a written file: the file, the invoices and the submissions. `hranice` asks before going
  /// on after a failure; false when the run stops.
  bool zpracujSoubor(bool hranice);
  /// The invoices of the batches waiting for one; false when the invoice failed.
  bool vytvorFaktury(TRec_Faktury &faktura, QByteArray &fakturyStream, TRec_Faktury &kapitace,
                     QByteArray &kapitaceStream, bool &neexpAutFakObdZP);
  /// Creates a submission through its window and sends it when asked.
  void vytvorPodani(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                    const QByteArray &faktury, bool neexpAutFakObdZP);
  bool overMedium(const TRec_PojDavky &d);
  THX_Spojeni ADO_Spojeni;
};

HX_FORMULAR_DEKLARACE(THX_F_VYUC02, HX_F_VYUC02)
