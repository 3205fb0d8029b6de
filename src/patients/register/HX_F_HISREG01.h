// The registration history "Historie registrací pacienta": the patient's registrations with one registrar
// function, their correction, new registrations and deletion.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/okno_historie.h"

#include "ui/katalog/katalog_oken.h"

class TVkComboBox;
class TVkComboEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_HISREG01 : public hx::registr::OknoHistorie {
  Q_OBJECT
public:
  explicit THX_F_HISREG01(QWidget *parent = nullptr);

  /// The window modally for the patient (view right on "REG"); `PacientUzamcen` as for the insurance history.
  void HistorieRegistraci(const TRec_Kartoteka &pacient, bool pacientUzamcen);

  QList<TRec_KartotekaRegistrace> Radky;
  TRec_KartotekaRegistrace Akt_Rec_KartotekaRegistrace;
  TRec_KartotekaRegistrace Rec_KartotekaRegistrace;
  /// The registrar function whose rows are listed.
  QString AktualniRegistrator;
  hx::registr::CiselnikyRegistru Ciselniky;

  TVkComboBox *CB_Registratori = nullptr;
  TVkComboEdit *E_RegICL = nullptr;
  hx::ui::RadioGroup *RG_StavReg = nullptr;

protected:
  bool Pripravit() override;
  void PoNacteniPacienta() override;
  void NactiSeznam() override;
  int PocetRadku() const override { return int(Radky.size()); }
  void ZobrazRadek(int radek) override;
  void ZobrazBuffer() override;
  void NovyBuffer() override;
  void RadekDoBufferu(int radek) override;
  hx::session::ChybaZadani CtiAKontroluj() override;
  void ZapisBuffer() override;
  QString OtazkaZruseni() const override;
  QString TitulekZruseni() const override { return QStringLiteral("Zrušení registrace"); }
  void ZrusBuffer() override;
  void NastavEditaciDetailu(bool upravy) override;
  QString CaptionDetailu() const override { return QStringLiteral("Detail registrace"); }
  QString CaptionUpravy(bool novy) const override {
    return novy ? QStringLiteral("Nová registrace") : QStringLiteral("Oprava registrace");
  }

private:
  void zobraz(const TRec_KartotekaRegistrace &rec);
  bool m_plneni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_HISREG01, HX_F_HISREG01)
