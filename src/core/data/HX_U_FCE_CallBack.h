// The callbacks through which the patient card desk, its pages and the hosted editor frames call each other.
#pragma once

#include <QtCore/QString>

#include "core/types/datetime.h"

#include <functional>

// Records passed by reference; a callback's user includes the record's own header.
struct TRec_PojDoklady;
struct TRec_PojVykony;
struct TRec_PojLeciva;
struct TRec_Vysledky;
struct TRec_ElZadanky;
struct TRec_Ucty;
struct TRec_VykazyJizd;
struct TRec_Neschopenky;
struct TRec_CisZastupciKodu;
struct TRec_CisZastupciKoduPolozky;
struct TRec_CisVykonyVazby;
struct TRec_MultimDok;

// A callback that is not set (empty) is skipped by its caller.

// The desk's page protocol.
using TParentObject_GetPacientOtevren = std::function<bool()>;
/// False when the page shown now refuses to be left.
using TParentObject_DeaktivaceAktualniStrany = std::function<bool()>;
using TParentObject_SkrytiAktualniStrany = std::function<void()>;
using TParentObject_ZobrazeniStrany = std::function<void(const QString &pageCaption)>;
using TParentObject_AktivaceStrany = std::function<void(const QString &pageCaption)>;

// Editor frames and their hosts.
using TParentObject_NastavAktRezim = std::function<void()>;
using TParentObject_UmozniZakazFunkce = std::function<void()>;
using TParentObject_UmozniZakazFunkceVzory = std::function<void()>;
using TParentObject_RichViewEditOnChange = std::function<void()>;
using TParentObject_RichViewEditZoomChange = std::function<void(qint32 Zoom)>;

using TParentObject_ZobrazDoklady = std::function<void(TRec_PojDoklady &Rec_PojDoklady)>;
using TParentObject_ZobrazVysledky = std::function<void(TRec_Vysledky &Rec_Vysledky)>;
using TParentObject_ZobrazElZadanky = std::function<void(TRec_ElZadanky &Rec_ElZadanky)>;
using TParentObject_ZobrazUcty = std::function<void(TRec_Ucty &Rec_Ucty)>;
using TParentObject_ZobrazVykazyJizd = std::function<void(TRec_VykazyJizd &Rec_VykazyJizd)>;
using TParentObject_ZobrazNeschopenky = std::function<void(TRec_Neschopenky &Rec_Neschopenky)>;

/// The user left the record without saving; a dialog host closes.
using TParentObject_ZpetDoklad = std::function<void()>;
using TParentObject_ZpetElZadanka = std::function<void()>;
using TParentObject_ZpetUcet = std::function<void()>;
using TParentObject_ZpetVykazJizd = std::function<void()>;
using TParentObject_ZpetNeschopenka = std::function<void()>;

/// The record was saved; the host takes it (a dialog host keeps it as its result and closes).
using TParentObject_UlozeniDokladu = std::function<void(TRec_PojDoklady &Rec_PojDoklady)>;
using TParentObject_UlozeniElZadanky = std::function<void(TRec_ElZadanky &Rec_ElZadanky)>;
using TParentObject_UlozeniUctu = std::function<void(TRec_Ucty &Rec_Ucty)>;
using TParentObject_UlozeniVykazuJizd = std::function<void(TRec_VykazyJizd &Rec_VykazyJizd)>;
using TParentObject_UlozeniNeschopenky = std::function<void(TRec_Neschopenky &Rec_Neschopenky)>;

/// Carries out a code representative at the given nesting level; true on success.
using TParentObject_DESK01_ProvedZastupceKodu =
    std::function<bool(TRec_CisZastupciKodu &Rec_CisZastupciKodu, qint32 ZastupciKoduUroven)>;
using TParentObject_DESK01_ZpracujPolozkuZastupceKodu =
    std::function<bool(TRec_CisZastupciKodu &Rec_CisZastupciKodu, TRec_CisZastupciKoduPolozky &Rec_CisZastupciKoduPolozky)>;

using TParentObject_DESK20_Refresh = std::function<void(TRec_MultimDok &Rec_MultimDok)>;
using TParentObject_DESK20_DalsiGrafikaTwain = std::function<void()>;

/// Writes a procedure line made by a binding rule into the document, with its codebook item's name.
using TParentObject_DOKPOJ01_ZapisVykon =
    std::function<void(TRec_PojDoklady &Rec_PojDoklady, TRec_PojVykony &Rec_PojVykony, const QString &nazPolCis,
                       TRec_CisVykonyVazby &Rec_CisVykonyVazby, qint32 VazebnyKodUroven)>;
using TParentObject_DOKPOJ01_ZapisLecivo =
    std::function<void(TRec_PojDoklady &Rec_PojDoklady, TRec_PojLeciva &Rec_PojLeciva, const QString &nazPolCis,
                       TRec_CisVykonyVazby &Rec_CisVykonyVazby, qint32 VazebnyKodUroven)>;
/// The patient's date of birth as the document editor knows it.
using TParentObject_DOKPOJ01_UrciDatNar = std::function<TDateTime()>;

/// The update window calls its owner back to start the program's update.
using THX_F_SpustProcesAktualizaceAplikace_CallBack = std::function<void()>;

namespace hx::data {

/// The desk callbacks a page keeps. Every call goes through the members below: an unset callback is
/// skipped and an exception raised inside one is swallowed, so a page never fails on its host.
struct StranaDesky {
  TParentObject_GetPacientOtevren GetPacientOtevren;
  TParentObject_DeaktivaceAktualniStrany DeaktivaceAktualniStrany;
  TParentObject_SkrytiAktualniStrany SkrytiAktualniStrany;
  TParentObject_ZobrazeniStrany ZobrazeniStrany;
  TParentObject_AktivaceStrany AktivaceStrany;

  /// False when unset or failing.
  bool pacientOtevren() const;
  /// True when unset or failing: nothing refuses.
  bool deaktivaceAktualniStrany() const;
  void skrytiAktualniStrany() const;
  void zobrazeniStrany(const QString &pageCaption) const;
  void aktivaceStrany(const QString &pageCaption) const;

  /// Brings the page with `pageCaption` to the front: deactivates and hides the page shown now, shows
  /// and activates the own page. The answer of the deactivation is not used; an exception in one of
  /// the first three steps skips the rest.
  void prenesDopredu(const QString &pageCaption) const;
};

} // namespace hx::data
