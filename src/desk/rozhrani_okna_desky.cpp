// The desk window's side of its interface to the pages, and the services of the open desk for the side windows.
#include "desk/rozhrani_okna_desky.h"

#include "desk/HX_U_DESK01.h"
#include "desk/sluzby_desky.h"
#include "desk/zastupci_kodu.h"

#include "ui/infra/zprava.h"

#include <QtWidgets/QTabBar>

namespace {

// Calls from pages and side windows pass through here to the desk window, and from there to the
// page that holds the data. The cast helper turns a page into the service interface it implements;
// a missing page, or one without that interface, gives null, which the forwarders turn into false
// or into doing nothing. Patient queries are answered from the window's own records instead. The
// free functions at the end start from the global desk window and give null, false or empty
// records when no desk is open.
template <class Rozhrani> Rozhrani *rozhraniStrany(TStranaDesky *strana) { return dynamic_cast<Rozhrani *>(strana); }

} // namespace

// The window is passed on as QObject parent, which is what lets RozhraniDesky find this object
// among the form's direct children.
TRozhraniOknaDesky::TRozhraniOknaDesky(THX_F_DESK01 &deska) : TRozhraniDesky(&deska), m_deska(deska) {}

bool TRozhraniOknaDesky::PacientOtevren() const { return m_deska.PacientOtevren; }

TRec_Kartoteka TRozhraniOknaDesky::Pacient() const {
  // The flag decides, not the record's content, so values still standing in the window's record
  // after a close are not handed out. The caller gets a copy that later changes on the desk do not
  // reach.
  return m_deska.PacientOtevren ? m_deska.Akt_Rec_Kartoteka : TRec_Kartoteka{};
}

TRec_KartotekaEvidence TRozhraniOknaDesky::KartaPacienta() const {
  return m_deska.PacientOtevren ? m_deska.Akt_Rec_KartotekaEvidence : TRec_KartotekaEvidence{};
}

TRec_Kartoteka TRozhraniOknaDesky::ObnovPacienta() { return m_deska.GetAkt_Rec_Kartoteka_Refresh(); }

bool TRozhraniOknaDesky::NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) {
  auto *s = rozhraniStrany<hx::desk::IStranaAnamnezy>(m_deska.HX_FR_DESK11);
  // The short-circuit leaves the caller's output untouched when the page is absent, so the result
  // must be tested before the output is used.
  return s && s->NactiAnamnezu(DenAnamnezy, Obj_Anamneza);
}

bool TRozhraniOknaDesky::NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) {
  auto *s = rozhraniStrany<hx::desk::IStranaAnamnezy>(m_deska.HX_FR_DESK11);
  return s && s->NactiPosledniAnamnezu(Obj_Anamneza);
}

bool TRozhraniOknaDesky::NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) {
  auto *s = rozhraniStrany<hx::desk::IStranaAnamnezy>(m_deska.HX_FR_DESK11);
  return s && s->NactiTextAnamnezy(DenAnamnezy, TextAnamnezy, PlainText);
}

bool TRozhraniOknaDesky::JeRozepsanyDekurs() {
  auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12);
  return s && s->JeRozepsanyDekurs();
}

bool TRozhraniOknaDesky::PrepisOckovaniDoDekursu(const TRec_Ockovani &Rec_Ockovani) {
  auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12);
  return s && s->PrepisOckovaniDoDekursu(Rec_Ockovani);
}

bool TRozhraniOknaDesky::PrepisProhlidkyDoDekursu(const TRec_Prohlidky &Rec_Prohlidky) {
  auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12);
  return s && s->PrepisProhlidkyDoDekursu(Rec_Prohlidky);
}

void TRozhraniOknaDesky::VlozTextDoDekursu(const QString &Text, bool VlozitNaKonec) {
  // Text is dropped without any answer when no note is being written; a caller that needs to know
  // asks JeRozepsanyDekurs first.
  if (auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12); s && s->JeRozepsanyDekurs())
    s->VlozTextDoDekursu(Text, VlozitNaKonec);
}

void TRozhraniOknaDesky::VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) {
  if (auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12); s && s->JeRozepsanyDekurs())
    s->VlozPlainTextDoDekursu(Text, VlozitNaKonec);
}

bool TRozhraniOknaDesky::NactiTextDekursu(TDateTime DenDekursu, QString &TextDekursu, bool &PlainText) {
  auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12);
  return s && s->NactiTextDekursu(DenDekursu, TextDekursu, PlainText);
}

bool TRozhraniOknaDesky::NactiDiaDekursu(TDateTime DenDekursu, QString &DiaDekursu) {
  auto *s = rozhraniStrany<hx::desk::IStranaDekursu>(m_deska.HX_FR_DESK12);
  return s && s->NactiDiaDekursu(DenDekursu, DiaDekursu);
}

bool TRozhraniOknaDesky::ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &Rec_PojDoklady,
                                                     const TRec_PojVykony &Rec_PojVykony, const TRec_Cenik &Rec_Cenik) {
  auto *s = rozhraniStrany<hx::desk::IStranaUctu>(m_deska.HX_FR_DESK0A);
  const int i = m_deska.indexZalozky(QStringLiteral("Účty, cenové plány"));
  // The order matters: the index is tested before the tab bar is asked about it, and the page is
  // called only once its tab is known to be present and visible.
  return s && i >= 0 && m_deska.TB_Karta->isTabVisible(i) &&
         s->ZaznamenejRegulacniPoplatek(Rec_PojDoklady, Rec_PojVykony, Rec_Cenik);
}

bool TRozhraniOknaDesky::ProvedZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu, qint32 ZastupciKoduUroven) {
  TZastupciKoduParser parser(&m_deska);
  parser.SetDBConnection(m_deska.db());
  // The parser hands items back through this callback, so it must be set before
  // ZpracujZastupceKodu runs. Capturing this is enough because the parser is a local that ends
  // with the call.
  parser.SetParameters(ZastupciKoduUroven, [this](TRec_CisZastupciKodu &z, TRec_CisZastupciKoduPolozky &p) {
    return ZpracujPolozkuZastupceKodu(z, p);
  });
  // A database error is shown to the user here and becomes false, so the caller cannot tell it
  // from a plain refusal by the result. Other exceptions pass through.
  try {
    return parser.ZpracujZastupceKodu(Rec_CisZastupciKodu, ZastupciKoduUroven);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(&m_deska, {QMessageBox::Critical, QStringLiteral("Zástupce kódu"), e.zprava()});
    return false;
  }
}

bool TRozhraniOknaDesky::ZpracujPolozkuZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu,
                                                    TRec_CisZastupciKoduPolozky &Rec_CisZastupciKoduPolozky) {
  // The page and its editor are looked up again for each item, so no editor pointer is kept
  // between items. Without either one the item answers false.
  auto *s = rozhraniStrany<hx::desk::IStranaDokladu>(m_deska.HX_FR_DESK14);
  hx::desk::IEditorDokladu *editor = s ? s->EditorDokladu() : nullptr;
  return editor && hx::desk::ZpracujPolozkuZastupce(*editor, Rec_CisZastupciKodu, Rec_CisZastupciKoduPolozky, TDateTime::today());
}

namespace hx::desk {

TRozhraniDesky *RozhraniOtevreneDesky() { return HX_F_DESK01 ? HX_F_DESK01->Rozhrani() : nullptr; }

TRec_Kartoteka PacientDesky() {
  const TRozhraniDesky *d = RozhraniOtevreneDesky();
  // An empty record can mean two things: no desk is open, or the desk holds no patient.
  return d ? d->Pacient() : TRec_Kartoteka{};
}

TRec_KartotekaEvidence KartaPacientaDesky() {
  const TRozhraniDesky *d = RozhraniOtevreneDesky();
  return d ? d->KartaPacienta() : TRec_KartotekaEvidence{};
}

bool JeRozepsanyDekursDesky() {
  TRozhraniDesky *d = RozhraniOtevreneDesky();
  return d && d->JeRozepsanyDekurs();
}

bool PrepisOckovaniDoDekursuDesky(const TRec_Ockovani &Rec_Ockovani) {
  TRozhraniDesky *d = RozhraniOtevreneDesky();
  return d && d->PrepisOckovaniDoDekursu(Rec_Ockovani);
}

bool PrepisProhlidkyDoDekursuDesky(const TRec_Prohlidky &Rec_Prohlidky) {
  TRozhraniDesky *d = RozhraniOtevreneDesky();
  return d && d->PrepisProhlidkyDoDekursu(Rec_Prohlidky);
}

} // namespace hx::desk
