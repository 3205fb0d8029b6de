// What the desk offers the pages and frames it hosts: the open patient and his card with the signal of his change,
// the anamnesis and the daily note it forwards to their pages, the regulatory fee into the patient's account and
// the code representatives applied to the hosted document editor. The desk owns it as a child; a page finds it on
// the form it was created on, so no page needs the desk's window.
#pragma once

#include "core/data/records_documents.h"
#include "core/data/records_flow.h"
#include "core/data/records_lines.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

class TObj_Anamneza;
struct TRec_Cenik;
struct TRec_CisZastupciKodu;

namespace hx::desk {

class TRozhraniDesky : public QObject {
  Q_OBJECT
public:
  explicit TRozhraniDesky(QObject *deska);
  ~TRozhraniDesky() override;

  // --- the open patient; empty records while the desk holds none
  virtual bool PacientOtevren() const = 0;
  virtual TRec_Kartoteka Pacient() const = 0;
  virtual TRec_KartotekaEvidence KartaPacienta() const = 0;
  /// Re-reads the open patient's row; a changed row becomes the desk's patient and is told by `PacientZmenen`
  /// before this returns. A failed read keeps the copy.
  virtual TRec_Kartoteka ObnovPacienta() = 0;

  // --- the anamnesis page's data; false without the page
  virtual bool NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) = 0;
  virtual bool NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) = 0;
  virtual bool NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) = 0;

  // --- the daily note; the texts go in only while a note is being written
  virtual bool JeRozepsanyDekurs() = 0;
  virtual bool PrepisOckovaniDoDekursu(const TRec_Ockovani &Rec_Ockovani) = 0;
  virtual bool PrepisProhlidkyDoDekursu(const TRec_Prohlidky &Rec_Prohlidky) = 0;
  virtual void VlozTextDoDekursu(const QString &Text, bool VlozitNaKonec) = 0;
  virtual void VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) = 0;
  virtual bool NactiTextDekursu(TDateTime DenDekursu, QString &TextDekursu, bool &PlainText) = 0;
  virtual bool NactiDiaDekursu(TDateTime DenDekursu, QString &DiaDekursu) = 0;

  /// Only while the accounts tab is in the bar and visible.
  virtual bool ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                                           const TRec_Cenik &Rec_Cenik) = 0;
  /// Applies the code representative's items to the document editor of the insurer documents page.
  virtual bool ProvedZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu, qint32 ZastupciKoduUroven) = 0;

Q_SIGNALS:
  /// The desk opened, re-read or closed its patient, or took his card at another workplace: the patient and his
  /// card as the desk holds them now (empty records after the close).
  void PacientZmenen(const TRec_Kartoteka &rec, const TRec_KartotekaEvidence &karta);
};

/// The desk's interface on the form a page or frame was created on; null for any other form.
TRozhraniDesky *RozhraniDesky(const QObject *okno);
/// The interface of the desk open in the session, for the windows the desk does not host; null without a desk.
TRozhraniDesky *RozhraniOtevreneDesky();

/// How a window the desk does not host keeps up with the open desk's patient: each change the desk tells goes to
/// `prevezmi`. The window calls `sleduj` again whenever it is handed a patient, so that a desk opened after the
/// window is followed from its first patient on.
class TSledovaniDesky {
public:
  using Prevezmi = std::function<void(const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &karta)>;
  void sleduj(QObject *kontext, const Prevezmi &prevezmi);
  void ukonci();

private:
  QPointer<TRozhraniDesky> m_deska;
  QMetaObject::Connection m_spojeni;
};

} // namespace hx::desk
