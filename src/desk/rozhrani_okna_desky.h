// The desk window's side of its interface to the pages: the patient it holds and the services it forwards to the
// pages that hold the data.
#pragma once

#include "desk/rozhrani_desky.h"

// One object answers the pages' calls on behalf of the live desk window and keeps no patient data
// of its own. Patient queries read the window's current records, while anamnesis, note and fee
// calls go on to the page that implements the service. Code representatives run through a parser
// that calls back into the private item handler.
class THX_F_DESK01;
struct TRec_CisZastupciKoduPolozky;

class TRozhraniOknaDesky final : public hx::desk::TRozhraniDesky {
  Q_OBJECT
public:
  explicit TRozhraniOknaDesky(THX_F_DESK01 &deska);

  bool PacientOtevren() const override;
  TRec_Kartoteka Pacient() const override;
  TRec_KartotekaEvidence KartaPacienta() const override;
  TRec_Kartoteka ObnovPacienta() override;
  bool NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) override;
  bool NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) override;
  bool NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) override;
  bool JeRozepsanyDekurs() override;
  bool PrepisOckovaniDoDekursu(const TRec_Ockovani &Rec_Ockovani) override;
  bool PrepisProhlidkyDoDekursu(const TRec_Prohlidky &Rec_Prohlidky) override;
  void VlozTextDoDekursu(const QString &Text, bool VlozitNaKonec) override;
  void VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) override;
  bool NactiTextDekursu(TDateTime DenDekursu, QString &TextDekursu, bool &PlainText) override;
  bool NactiDiaDekursu(TDateTime DenDekursu, QString &DiaDekursu) override;
  bool ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                                   const TRec_Cenik &Rec_Cenik) override;
  bool ProvedZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu, qint32 ZastupciKoduUroven) override;

private:
  bool ZpracujPolozkuZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu,
                                  TRec_CisZastupciKoduPolozky &Rec_CisZastupciKoduPolozky);

  // Not owned: the window is this object's QObject parent and deletes its children only after its
  // own members are gone, so a destructor here must not use it.
  THX_F_DESK01 &m_deska;
};
