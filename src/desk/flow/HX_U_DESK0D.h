// The day list of one appointment book: the valid bookings of a day with the free working time between them, their
// evaluation and reminders, and booking, correction, cancellation, calendar, search, print and reminder SMS.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/objednavky.h"

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QWidget>

class QAction;
class QCalendarWidget;
class QMenu;
class TVkComboBox;
class TVkDateEdit;
class TVkDBGrid;

namespace hx::objednavky {

/// The rows of a day under the day list's columns, each drawn in the colour of its evaluation.
class ModelDne : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(TTabObjednavky radky);
  const TTabObjednavky &radky() const { return m_radky; }
  int rowCount(const QModelIndex &r = {}) const override;
  int columnCount(const QModelIndex &r = {}) const override;
  QVariant data(const QModelIndex &i, int role) const override;
  QVariant headerData(int s, Qt::Orientation o, int role) const override;

private:
  TTabObjednavky m_radky;
};

} // namespace hx::objednavky

class THX_F_DESK0D : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_DESK0D(QWidget *parent = nullptr);
  ~THX_F_DESK0D() override;

  void FrameCreate(QWidget *host);
  void FrameDestroy();
  /// The user's books were saved: the list of books follows, on the book in view while he keeps it.
  void ZmenaPrirazeni();
  /// A new booking as "Nová objednávka".
  void ObjednaniPacienta();
  /// The editor for a new booking prefilled with the record.
  void ObjednaniPacienta(const TRec_Objednavky &rec);
  void ZobrazObjednavku(const TRec_Objednavky &rec);
  void AktivaceObjednavky();
  bool DeaktivaceObjednavky();

  /// Reloads the current book's day and stands on the booking of the id (else the row number, else the first row).
  void NactiObjednavkyDne(const QUuid &naId = {}, int naRadek = -1);
  /// Makes the book current (combo set by its code) and the day shown, loading the hours and the day.
  void Zobraz(const QUuid &kniha, QDate den, const QUuid &naId = {});

  void NovaObjednavka();
  void OpravaObjednavky();
  void ZrusitObjednavku();
  void ObjednaciKalendar();
  void Vyhledani();
  void TiskRozpisu();
  void SMSPripomenuti();
  void HromadneSMSPripomenuti();
  void ZrusitSMSPripomenuti();

  QWidget *ParentForm = nullptr;
  hx::objednavky::TTabPracovniDoba TabPracovniDoba;
  QString AktObjednaciKniha;
  QUuid AktObjednaciKnihaId;
  QDate AktDatumObjednani;
  TRec_Objednavky Akt_Rec_Objednavky;

  TVkComboBox *CB_ObjednaciKnihy = nullptr;
  TVkDateEdit *E_DatObjednani = nullptr;
  QCalendarWidget *E_Kalendar = nullptr;
  TVkDBGrid *G_Objednavky = nullptr;
  QMenu *PM_Objednavky = nullptr;
  QAction *Act_NovaObjednavka = nullptr;
  QAction *Act_OpravaObjednavky = nullptr;
  QAction *Act_ZruseniObjednavky = nullptr;
  QAction *Act_ObjednaciKalendar = nullptr;
  QAction *Act_Vyhledani = nullptr;
  QAction *Act_TiskRozpisu = nullptr;
  QAction *Act_ObjednavkaSMSPripomenuti = nullptr;
  QAction *Act_ObjednavkyHromadneSMSPripomenuti = nullptr;
  QAction *Act_ObjednavkyZruseniSMS = nullptr;
  QAction *Act_ObjednavkyAktualizace = nullptr;
  QAction *Act_NastaveniPrehledu = nullptr;
  QAction *Act_NastaveniHodnoceni = nullptr;
  THX_F_Ciselnik CisKnihy;

  /// The day's rows as shown.
  const hx::objednavky::TTabObjednavky &Radky() const { return m_model->radky(); }
  int AktualniRadek() const;

private:
  void zmenaKnihy();
  void zmenaRadku();
  void UmozniZakazFunkce();
  void novaSPredvyplnenim(TRec_Objednavky rec);
  void poUlozeni(const TRec_Objednavky &rec);
  void postavNa(const QUuid &id, int radek);
  void chyba(const QString &titulek, const QString &text);

  hx::objednavky::ModelDne *m_model = nullptr;
  THX_Spojeni ADO_Spojeni{QStringLiteral("objednavky_dne")};
  THX_Spojeni ADO_Spojeni_Update{QStringLiteral("objednavky_dne_zapis")};
  bool m_plneni = false;
};
