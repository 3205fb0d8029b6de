// The travel logs overview "Evidence jízd": the list of stored logs beside the travel log frame, which shows and
// edits the log under the list's cursor; new log, copy, cancel, the filter.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_invoices.h"
#include "ui/filtry/HX_F_JIZDY_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QMetaObject>

class QAction;
class QLabel;
class QStandardItemModel;
class TVkDBGrid;
class THX_F_VYKAZYJIZD01;

class THX_F_JIZDY01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_JIZDY01(QWidget *parent = nullptr);
  ~THX_F_JIZDY01() override;

  void ZobrazPrehled() { ZobrazVykazyJizd(TRec_VykazyJizd{}); }
  void AutoCreateForm() { ZobrazPrehled(); }
  /// Lists the logs (for a user with the view right) and stands on the log; closes the window otherwise.
  void ZobrazVykazyJizd(const TRec_VykazyJizd &rec);
  void ZmenaPracoviste();
  void NovyVykaz();
  void NovyVykazKopie();
  void ZrusVykaz();
  void NastaveniVyberu();

  THX_F_VYKAZYJIZD01 *FR_VykazyJizd = nullptr;
  TVkDBGrid *G_VykazyJizd = nullptr;
  QLabel *L_PrehledVykazu = nullptr;
  THX_F_JIZDY_Filtr Filtr;
  TRec_VykazyJizd Akt_Rec_VykazyJizd{};
  int Trideni = 0;
  /// The rows of the list.
  QList<TRec_VykazyJizd> Vykazy;

  QAction *Act_Vykazy_NovyVykaz = nullptr, *Act_Vykazy_NovyVykaz_Kopie = nullptr, *Act_Vykazy_ZrusVykaz = nullptr,
          *Act_Vykazy_Tri1 = nullptr, *Act_Vykazy_Tri2 = nullptr, *Act_Vykazy_Tri3 = nullptr,
          *Act_Vykazy_Aktualizovat = nullptr, *Act_Vykazy_Nastaveni = nullptr, *Act_Vykazy_Filtr = nullptr,
          *Act_Vykazy_Konec = nullptr;

  THX_Spojeni ADO_Spojeni{QStringLiteral("jizdy01")};

protected:
  bool FormCloseQuery() override;

private:
  void NactiPrehledVykazu(const TRec_VykazyJizd &rec);
  void NastavAktRezim();
  void UmozniZakazFunkce();
  void poPosunu();
  void pujcTlacitka(bool pujcit);
  QList<TRec_VykazyJizd> vybrane() const;

  QStandardItemModel *m_model = nullptr;
  QString m_popisek;
  bool m_nacitani = false;
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
};

HX_FORMULAR_DEKLARACE(THX_F_JIZDY01, HX_F_JIZDY01)
