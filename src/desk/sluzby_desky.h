// What the desk takes from modules built after it: the side windows that follow its patient, the pages whose
// services it forwards, the hosted document editor, and the windows and online checks of later subsystems. Those
// modules install the slots when they register their windows; an empty slot is a service not built yet, and the
// desk goes on without it.
#pragma once

#include "core/data/records_documents.h"
#include "core/data/records_flow.h"
#include "core/data/records_lines.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TObj_Anamneza;
struct TRec_Cenik;

namespace hx::desk {

/// The patient open on the desk and his card at the workplace, for the windows beside the desk (its side
/// windows, the appointment book, the requests' defaults); empty records while the desk holds no patient.
TRec_Kartoteka PacientDesky();
TRec_KartotekaEvidence KartaPacientaDesky();
/// The desk's daily note for the side windows: whether one is being written, and the transcripts of a
/// vaccination or a check into it; false without the desk.
bool JeRozepsanyDekursDesky();
bool PrepisOckovaniDoDekursuDesky(const TRec_Ockovani &Rec_Ockovani);
bool PrepisProhlidkyDoDekursuDesky(const TRec_Prohlidky &Rec_Prohlidky);

/// A side window that follows the desk's patient (prosthetic labels, vaccinations, periodic checks, notes).
class IBocniOkno {
public:
  virtual ~IBocniOkno() = default;
  virtual void OtevriPacienta(const TRec_Kartoteka &Rec_Kartoteka) = 0;
  /// False while the window holds an edit the user keeps.
  virtual bool UzavreniPacienta() = 0;
  virtual void ZavriPacienta() = 0;
  /// True when the window took the user's attention; the windows without the operation answer false.
  virtual bool ZmenaPracoviste() { return false; }
};

/// The anamnesis page's services that the desk forwards.
class IStranaAnamnezy {
public:
  virtual ~IStranaAnamnezy() = default;
  virtual bool NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) = 0;
  virtual bool NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) = 0;
  virtual bool NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) = 0;
};

/// The daily-notes page's services that the desk forwards.
class IStranaDekursu {
public:
  virtual ~IStranaDekursu() = default;
  virtual bool JeRozepsanyDekurs() = 0;
  virtual bool PrepisOckovaniDoDekursu(const TRec_Ockovani &Rec_Ockovani) = 0;
  virtual bool PrepisProhlidkyDoDekursu(const TRec_Prohlidky &Rec_Prohlidky) = 0;
  virtual void VlozTextDoDekursu(const QString &Text, bool VlozitNaKonec) = 0;
  virtual void VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) = 0;
  virtual bool NactiTextDekursu(TDateTime DenDekursu, QString &TextDekursu, bool &PlainText) = 0;
  virtual bool NactiDiaDekursu(TDateTime DenDekursu, QString &DiaDekursu) = 0;
};

/// The accounts page's service that the desk forwards.
class IStranaUctu {
public:
  virtual ~IStranaUctu() = default;
  virtual bool ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                                           const TRec_Cenik &Rec_Cenik) = 0;
};

/// The modes of the document editor that the desk reads.
enum TRezimEditoruDokladu : qint32 {
  RezimProhlizeniDokladu = 0,
  RezimUpravaZahlaviDokladu = 1,
  RezimUpravaRadkyVykonu = 2,
  RezimUpravaRadkyLeciva = 3,
  RezimUpravaRadkyPomucky = 4,
};

/// The creation modes of a new document (bits).
enum TFunkceZalozDokladBit : qint32 {
  ZalozDokladKopieDokladu = 1,
  ZalozDokladAutomatickaKopieDokladu = 2,
  ZalozDokladDalsiDoklad = 4,
  ZalozDokladZeZastupceKodu = 8,
};

/// The document editor that the insurer documents page hosts, as far as the code-representative expander uses it.
class IEditorDokladu {
public:
  virtual ~IEditorDokladu() = default;
  virtual bool ZmenaDokladu_InProgress() const = 0;
  virtual qint32 AktRezim() const = 0;
  virtual TTypOperace TypOperace() const = 0;
  /// A new document of the record's kind with the creation modes (`TFunkceZalozDokladBit`).
  virtual void ZalozDoklad(qint32 funkce, const TRec_PojDoklady &Rec_PojDoklady) = 0;
  /// Saves the header with its checks; true when saved.
  virtual bool UlozeniZahlavi() = 0;
  /// Starts a new procedure line; without `AutRad` it takes today, the record's code and its count when not 1.
  virtual void NovyVykon(bool AutRad, const TRec_PojVykony &Rec_PojVykony) = 0;
  virtual void UlozeniVykonu(bool RezimAutomat) = 0;
};

/// The insurer documents page hands out its editor.
class IStranaDokladu {
public:
  virtual ~IStranaDokladu() = default;
  virtual IEditorDokladu *EditorDokladu() = 0;
};

/// A page that sends the statements of its next showing when the desk opens a patient (`pacId`), so that the server
/// reads them while the desk reads the patient and builds the page in front; an answer not taken soon after is read
/// anew when the page shows.
class IPredcteniStrany {
public:
  virtual ~IPredcteniStrany() = default;
  virtual void PredctiPacienta(qint32 pacId) = 0;
};

/// The services of later subsystems the desk and its windows call.
struct SluzbyDesky {
  /// The side windows in the order the desk tells them: prosthetic labels, vaccinations, periodic checks; each
  /// answers the window when it exists, null otherwise. The notes window is the desk's own.
  std::function<IBocniOkno *()> protetickeStitky;
  std::function<IBocniOkno *()> ockovani;
  std::function<IBocniOkno *()> prohlidky;

  /// `THX_F_CEK11.VyberCekarna`: the waiting room as a modal pick; true and the chosen patient's row.
  std::function<bool(TRec_Kartoteka &rec)> vyberCekarna;
  /// `THX_F_CEK13.PridejPacientaNaTermin`: puts the patient into a waiting room at a chosen term.
  std::function<void(const TRec_Kartoteka &rec)> pridejPacientaNaTermin;
  /// `THX_F_DESK01D`: the appointments window, a booking of the open patient, and one booking shown.
  std::function<void()> ukazObjednavky;
  std::function<void()> objednaniPacienta;
  std::function<void(const TRec_Objednavky &rec)> zobrazObjednavku;
  /// `THX_F_DESK31.ExportZaznamuIZIP`: the health-booklet export of the patient's records of the day.
  std::function<void(const TRec_Kartoteka &rec, TDateTime den)> exportZaznamuIZIP;
  /// `THX_F_REP109`/`THX_F_REP110`: the identification sheet of the patient, with its settings dialog.
  std::function<void(const TRec_Kartoteka &rec)> tiskIdentifikacnichUdaju;
  /// `THX_F_DESK04.TiskStitku`: the labels of the patient and his card.
  std::function<void(const TRec_Kartoteka &rec, const TRec_KartotekaEvidence &karta)> tiskStitku;
  /// The ECG and imaging programs for the patient; the captions they give their actions.
  std::function<void(const TRec_Kartoteka &rec)> vysetreniEKG;
  std::function<void(const TRec_Kartoteka &rec)> vysetreniRVG;
  std::function<QString()> titulekEKG;
  std::function<QString()> titulekRVG;
  std::function<QString()> napovedaEKG;
  std::function<QString()> napovedaRVG;
  /// The desk window closes: the bridge libraries it loaded are ended and unloaded.
  std::function<void()> ukonciVysetreni;
  /// `ZjistiStavPojisteniB2B`: the insurer's online insurance check without any box; false with the text.
  std::function<bool(const QString &cisPojist, const QString &kodPoj, const QString &druhPojisteni, QString &zprava,
                     TDateTime den, const QString &prijmeni)>
      zjistiStavPojisteniB2B;
  /// `ZjistiStavRegistraceB2B`: the online registration check without any box; false with the text.
  std::function<bool(const TRec_Kartoteka &pacient, const TRec_KartotekaRegistrace &registrace, QString &zprava,
                     TDateTime den)>
      zjistiStavRegistraceB2B;
};

SluzbyDesky &sluzbyDesky();

} // namespace hx::desk
