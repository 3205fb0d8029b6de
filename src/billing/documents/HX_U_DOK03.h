// The standalone document window "Individuální doklad pro zdravotní pojišťovnu": one insurer document outside the
// patient card, in a fresh editor frame, opened for its detail, its re-billing, a new or a further document.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_documents.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QWidget;
class THX_F_DOKPOJ01;

class THX_F_DOK03 : public TVkForm {
  Q_OBJECT
public:
  enum TAktRezim { RezimDetailDokladu, RezimPreuctovaniDokladu, RezimNovyDoklad, RezimDalsiNovyDoklad };

  explicit THX_F_DOK03(QWidget *parent = nullptr);
  ~THX_F_DOK03() override;

  /// The stored document; afterwards `rec` holds it as last saved in the window.
  void DetailDokladu(TRec_PojDoklady &rec);
  /// True when the corrective document was saved; `rec` then holds it.
  bool PreuctovaniDokladu(TRec_PojDoklady &rec);
  /// A new document of the type ("01" ...); true when it was saved, `rec` then holds it.
  bool NovyDoklad(const QString &typdok, TRec_PojDoklady &rec);
  /// A new document of the type prepared from the main document of `rec`'s group; as `NovyDoklad`.
  bool DalsiDoklad(const QString &typdok, TRec_PojDoklady &rec);
  /// A new document of `rec`'s type whose header is a copy of `rec`'s; as `NovyDoklad`.
  bool KopieDokladu(TRec_PojDoklady &rec);

  bool NovyDoklad01(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("01"), r); }
  bool NovyDoklad01s(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("01s"), r); }
  bool NovyDoklad05(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("05"), r); }
  bool NovyDoklad06(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("06"), r); }
  bool NovyDoklad12(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("12"), r); }
  bool NovyDoklad14(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("14"), r); }
  bool NovyDoklad34(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("34"), r); }
  bool NovyDoklad36(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("36"), r); }
  bool NovyDoklad80(TRec_PojDoklady &r) { return NovyDoklad(QStringLiteral("80"), r); }

  TAktRezim AktRezim = RezimDetailDokladu;
  bool VysledekNovyDoklad = false;
  bool VysledekPreuctovaniDokladu = false;
  TRec_PojDoklady Akt_Rec_PojDoklady{};
  THX_F_DOKPOJ01 *HX_FR_DOKPOJ01 = nullptr;
  QWidget *P_Main = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  bool FormCloseQuery() override;
  void FormClose() override;

private:
  void ZpetDoklad();
  void UlozeniDokladu(const TRec_PojDoklady &rec);
  void spust();
  void ZrusFrameDokladu();

  THX_Spojeni ADO_SpojeniDoklad{QStringLiteral("dok03")};
  QString m_typ;
  qint32 m_funkce = 0;          ///< the creation modes of a new document
  TRec_PojDoklady m_vzor{};     ///< the header a copied document starts from
  bool m_spusteno = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DOK03, HX_F_DOK03)
