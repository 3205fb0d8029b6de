// The insurance history "Historie pojištění pacienta": the patient's insurance periods, their correction, new
// periods and deletion, and the patient's current insurer after every change.
#pragma once

#include "patients/register/okno_historie.h"

#include "ui/katalog/katalog_oken.h"

class TVkEdit;

class THX_F_HISPOJ01 : public hx::registr::OknoHistorie {
  Q_OBJECT
public:
  explicit THX_F_HISPOJ01(QWidget *parent = nullptr);

  /// The window modally for the patient (view right on "REG"). `PacientUzamcen`: the caller holds the patient's
  /// row locked and takes the current insurer through `THX_F_REG03::AktualizacePojisteni`.
  void HistoriePojisteni(const TRec_Kartoteka &pacient, bool pacientUzamcen);

  QList<TRec_KartotekaPojisteni> Radky;
  TRec_KartotekaPojisteni Akt_Rec_KartotekaPojisteni;
  /// What the detail held at the last attempt to save, or the row last deleted.
  TRec_KartotekaPojisteni Rec_KartotekaPojisteni;

  TVkEdit *E_Pojisteni = nullptr;
  TVkEdit *E_DruhPojisteni = nullptr;

protected:
  void NactiSeznam() override;
  int PocetRadku() const override { return int(Radky.size()); }
  void ZobrazRadek(int radek) override;
  void ZobrazBuffer() override;
  void NovyBuffer() override;
  void RadekDoBufferu(int radek) override;
  hx::session::ChybaZadani CtiAKontroluj() override;
  void ZapisBuffer() override;
  QString OtazkaZruseni() const override;
  QString TitulekZruseni() const override { return QStringLiteral("Zrušení pojištění"); }
  void ZrusBuffer() override;
  void PoZmene() override;
  void PoPotvrzeni() override;
  void NastavEditaciDetailu(bool upravy) override;
  QString CaptionDetailu() const override { return QStringLiteral("Detail pojištění"); }
  QString CaptionUpravy(bool novy) const override {
    return novy ? QStringLiteral("Nové pojištění") : QStringLiteral("Oprava pojištění");
  }

private:
  void zobraz(const TRec_KartotekaPojisteni &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_HISPOJ01, HX_F_HISPOJ01)
