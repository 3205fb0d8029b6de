// The appointment planner: one column for every checked book and selected day, 15-minute cells with the working time
// painted, one item per booking moved or stretched by the mouse, and the working time of a single day opened or
// returned to the standard hours.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/objednavky.h"

#include <QtCore/QSet>
#include <QtWidgets/QWidget>

class QAction;
class QCalendarWidget;
class QMenu;
class QTreeWidget;

namespace hx::objednavky {
class TPlanovac;
}

class THX_F_DESK0DN : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_DESK0DN(QWidget *parent = nullptr);
  ~THX_F_DESK0DN() override;

  void FrameCreate(QWidget *host);
  void FrameDestroy();
  /// The user's books were saved: the list of books follows, the books he keeps checked as they were.
  void ZmenaPrirazeni();
  /// A new booking of the desk's patient in the selected cells (or the first column's day).
  void ObjednaniPacienta();
  /// The editor for a new booking prefilled with the record.
  void ObjednaniPacienta(const TRec_Objednavky &rec);
  void ZobrazObjednavku(const TRec_Objednavky &rec);
  void AktivaceObjednavky() {}
  bool DeaktivaceObjednavky() { return true; }

  /// The checked books and the selected days, in list and date order.
  QList<QUuid> ZaskrtnuteKnihy() const;
  QList<QDate> VybraneDny() const { return m_dny; }
  void NastavDny(const QList<QDate> &dny);
  /// Selects Monday to Friday of the ISO week of the day.
  void VyberTyden(QDate den);
  /// Checks only the books of these codes (all when empty).
  void ZaskrtniKnihy(const QStringList &kody);
  /// Columns and content again.
  void Sestav();
  int ZjistiSloupec(const QUuid &kniha, QDate den) const;
  QUuid KnihaSloupce(int sloupec) const;
  QDate DenSloupce(int sloupec) const;

  void NovaObjednavka();
  void OpravaObjednavky();
  void ZrusitObjednavku();
  void OtevritOrdinacniDobu();
  void NavratStandardniOrdinacniDoby();
  void VyhledaniObjednavky();
  void TiskRozpisu();
  void SMSPripomenuti();
  void HromadneSMSPripomenuti();
  /// The move or stretch of an item as the grid reports it.
  void ZmenaTerminuObjednavky(const QString &klic, int sloupec, int prvniBunka, int koncovaBunka);

  QWidget *ParentForm = nullptr;
  bool PlneniPrehleduObjednacichKnih = false;
  hx::objednavky::TTabObjednavky MD_Objednavky;

  QTreeWidget *LV_ObjednaciKnihy = nullptr;
  QCalendarWidget *PL_CalGroup1 = nullptr;
  QCalendarWidget *PL_CalGroup2 = nullptr;
  hx::objednavky::TPlanovac *PL_Planner = nullptr;
  QMenu *PM_Planovac = nullptr;
  QMenu *PM_Polozka = nullptr;
  QAction *Act_NovaObjednavka = nullptr;
  QAction *Act_OpravaObjednavky = nullptr;
  QAction *Act_ZruseniObjednavky = nullptr;
  QAction *Act_OtevritOrdinacniDobu = nullptr;
  QAction *Act_NavratStandardniOdrinacniDoby = nullptr;
  QAction *Act_ObjednavkyAktualizace = nullptr;
  QAction *Act_TiskRozpisu = nullptr;
  QAction *Act_VyhledaniObjednavky = nullptr;
  QAction *Act_ObjednavkaSMSPripomenuti = nullptr;
  QAction *Act_ObjednavkyHromadneSMSPripomenuti = nullptr;
  QAction *Act_NastaveniPrehledu = nullptr;
  THX_F_Ciselnik CisKnihy;

private:
  void napln();
  void vykresliPracovniDobu();
  void nactiPolozky();
  void zmenaVyberu();
  void kliknutiDne(QCalendarWidget *kalendar, QDate den);
  void oznacDny();
  void upravTerminy(QDate den);
  void novaSPredvyplnenim(TRec_Objednavky rec);
  bool predHistorii() const;

  struct Sloupec {
    QUuid kniha;
    QDate den;
  };
  QList<Sloupec> MD_MrizkaKalendar;
  QList<QDate> m_dny;
  QList<QUuid> m_idKnih;
  THX_Spojeni ADO_Spojeni{QStringLiteral("planovac")};
  THX_Spojeni ADO_Spojeni_Update{QStringLiteral("planovac_zapis")};
};
