// The model of one incoming DASTA 3 file (header and patient blocks) and the readers of its values.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <stdexcept>

struct _xmlNode;
struct _xmlDoc;

/// A file the readers cannot take apart (not well-formed, too big, a date of a form that cannot be split);
/// the text is Czech and names the reason, the import puts it into its protocol.
class EHX_Dasta : public std::runtime_error {
public:
  explicit EHX_Dasta(const QString &zprava) : std::runtime_error(zprava.toStdString()) {}
  QString zprava() const { return QString::fromStdString(what()); }
};

/// The largest file the import loads; laboratories send far smaller ones, a bigger one is refused unread.
inline constexpr qsizetype MaxVelikostDasta = 64 * 1024 * 1024;

/// A parsed XML document: libxml2 without DTD loading, entity substitution or network, the file's own
/// encoding declaration honoured (Windows-1250 in practice), every text node kept (CDATA included).
class TDastaXml {
public:
  TDastaXml() = default;
  ~TDastaXml();
  TDastaXml(const TDastaXml &) = delete;
  TDastaXml &operator=(const TDastaXml &) = delete;

  /// Parses the bytes; false with a Czech reason when they are too big or not well-formed XML. The parser's own
  /// (English) words of the fault go to `podrobnost`, for the event log.
  bool Nacti(const QByteArray &obsah, QString &chyba, QString *podrobnost = nullptr);
  /// The document element; null before a successful `Nacti`.
  _xmlNode *Koren() const;

private:
  _xmlDoc *m_doc = nullptr;
};

struct TRec_DastaZahlavi {
  QString id_soubor;
  QString verze_ds;
  QString verze_nclp;
  QString pm_icp;
  QString is_icp;
};

struct TRec_DastaPacient {
  QString id_pac;
  QString rodcis;
  QString prijmeni;
  QString jmeno;
  QString titul_pred;
  QString titul_za;
  QString sex;
  QString rod_prijm;
  QString jine_idu;
};

class TDasta;

/// One patient block `ip`: its identification and a document of its own holding a copy of the element,
/// from which the import reads the patient's `v` and `z` groups.
class TDastaPacient : public QObject {
  Q_OBJECT
public:
  explicit TDastaPacient(QObject *owner = nullptr);
  ~TDastaPacient() override;

  TRec_DastaPacient Rec_DastaPacient;

  void Clear();
  /// Copies `ipNode` as the document element of `XMLPacient` and reads the identification from it.
  void SetData(_xmlNode *ipNode);
  /// The patient's `ip` element in `XMLPacient`; null when cleared.
  _xmlNode *XMLPacient() const;

private:
  _xmlDoc *m_doc = nullptr;
};

/// The file: its header and its patients in file order.
class TDasta : public QObject {
  Q_OBJECT
public:
  explicit TDasta(QObject *owner = nullptr);
  ~TDasta() override;

  TRec_DastaZahlavi Rec_DastaZahlavi;
  QList<TDastaPacient *> Pacienti;

  /// Empties the header and frees the patients, the last first.
  void Clear();
  TDastaPacient *NovyPacient(_xmlNode *ipNode);
  /// The header from the document element: root attributes and the `icp` of the first `pm` and `is`.
  void NactiZahlavi(_xmlNode *koren);
};

// One result item `vr` and its value block.

struct TRec_DastaLabVysl {
  struct {
    TDateTime dat_du;
    QString typ;
  } dat_du;
  TDateTime dat_zt, dat_pl, dat_vv;
  struct {
    QString jmeno, odbornost;
  } autor;
  struct {
    QString jmeno, funkce;
  } odeslal;
  QString pp;
  QString klic_nclp, klic_nclp_o, typ_cispol, typpol_fh, stav_vys, urg_info, urg_zprac, typ_sdel_vys, ind_vazb_fv;
  struct {
    QString id_sci_is, klic_nclp, prubeh;
    qint32 krok = 0;
  } sci;
  QString ind_oprav_sd, ind_test_nf;
  QString nazev_lclp;
  QString kolize, akreditace, duverne, id_lis;
  QString id_lo_is;
  QString pozn;
  QString typVety;
};

struct TRec_DastaLabVyslNum {
  struct {
    QString jednotka_lclp;
    double prepfak = 0;
    QString typpol_fh_lclp;
  } prepocet;
  QString priznak_kvant;
  QString jednotka;
  double hodnota = 0;
  struct {
    struct {
      qint32 t_nejist = 0;
      double h_nejist = 0;
    } nejist_var1;
    struct {
      qint32 t_nejist_n = 0, t_nejist_v = 0;
      double h_nejist_n = 0, k_anal_n = 0, h_nejist_v = 0, k_anal_v = 0;
    } nejist_var2;
  } nejistota;
  struct {
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0, s8 = 0;
    QString interpret_g_z, typ, atribut, s_hodn_o, t_hodn_o;
  } skala;
};

struct TRec_DastaLabVyslForm {
  QString hodnota_kod, hodnota_text, s_hodn_ko, priznak2_kvant;
  double hodnota2_cislo = 0;
  QString hodnota2_klic, hodnota2_text, pozn;
};

struct TRec_DastaLabVyslText {
  QString typ_vzniku, misto_vzniku, autorizace;
  qint32 rad_zahlavi = 0, rad_paty = 0, poc_stran = 0;
  QString text_autor, text_ptext, text_priloha_typ, text_priloha_text;
};

struct TRec_DastaLabVyslMBio {
  QString spec_kod, spec_text, subspec_text, ziskmat_kod, ziskmat_text, stav_mat, stav_zprac;
  QString vrmmn, vrmahn, vrmlpn, vrmzhl;
};

struct TRec_DastaLabVyslMBioV {
  QString vl_kod, vl_text, pritomnost, dodatek;
  QString latka_kod, latka_text, hod_citlivosti, priznak, kvantita;
};

struct TRec_DastaLabVyslMBioA {
  bool novaVeta = false;
  QString agens_kod, agens_text, dalsi_vys, pritomnost, druh_veliciny, jednotka, kvantita, priznak;
  QString dourceni, vrmahn, vrmlpn, vrmzhl;
  QList<TRec_DastaLabVyslMBioV> vlastnosti; ///< the agent's `vprav` and `vprac` children in file order
};

/// A result item with the one value block it carries; which value record is filled says `Vysl.typVety`.
struct TDastaPolozka {
  TRec_DastaLabVysl Vysl;
  TRec_DastaLabVyslNum Num;
  TRec_DastaLabVyslForm Form;
  TRec_DastaLabVyslText Text;
  TRec_DastaLabVyslMBio MBio;
  QList<TRec_DastaLabVyslMBioA> MBioA;
  /// The dates and numbers the item has but that do not read, each as its place in the item and its text
  /// ("dat_du „2024-13-05T08:15:00“"), a date of the form "DT" or "DTS" without the letter "T" among them; the
  /// records hold 0 for them, as the readers give it.
  QStringList Nectene;
};

/// Reads one `vr` item; false when it carries none of the value blocks (the item is then skipped).
bool Dasta_NactiPolozku(_xmlNode *vr, TDastaPolozka &polozka);

// The readers. Each sets its output in every case.

/// The attribute trimmed; absent gives empty and true.
bool Dasta_NactiAtribut(_xmlNode *node, const char *nazev, QString &hodnota);
/// Absent gives 0 and true; a value that is not a whole number gives 0 and false.
bool Dasta_NactiAtributInt(_xmlNode *node, const char *nazev, qint32 &hodnota);
/// Absent gives 0 and true; a value that is not a number gives 0 and false.
bool Dasta_NactiAtributReal(_xmlNode *node, const char *nazev, double &hodnota);
/// The text of the first child element of that name: a lone text or CDATA child trimmed, or the CDATA
/// section that is the second child node, untouched; anything else (or no element) gives empty and false.
bool Dasta_NactiText(_xmlNode *node, const char *nazev, QString &hodnota);
/// The first child element of that name as a number; absent or not a number gives 0 and false.
bool Dasta_NactiTextReal(_xmlNode *node, const char *nazev, double &hodnota);
/// A date-time by the DASTA format code (empty = "DTS"): "D" a date, "DT"/"DTS" date "T" time, "MR" the
/// first day of the month yyyy-mm, "R" the first day of the year yyyy; other codes read as no date with true. A date or time that does not parse gives 0 and false; a
/// "DT"/"DTS" text without the letter "T" cannot be split and is thrown as EHX_Dasta.
bool Dasta_NactiDatCas(const QString &format, const QString &text, TDateTime &hodnota);
/// The date element's attribute `format` and text through `Dasta_NactiDatCas`; 0 when absent or unparsable.
TDateTime Dasta_NactiDatum(_xmlNode *node, const char *nazev);
/// The same date element; false when it is there but does not read ("DT" text without "T" included), its
/// text in `text`. An absent element is true with 0.
bool Dasta_CtiDatumElementu(_xmlNode *node, const char *nazev, TDateTime &hodnota, QString &text);

/// A number written with "." or "," as the decimal separator, whatever the locale; false when it is not one.
bool Dasta_PrevedCislo(const QString &text, double &hodnota);
/// A whole number, optionally signed; false when it is not one or does not fit.
bool Dasta_PrevedCeleCislo(const QString &text, qint32 &hodnota);

/// The first child element of that name; null when there is none.
_xmlNode *Dasta_PrvniPotomek(_xmlNode *node, const char *nazev);
/// The child elements in document order.
QList<_xmlNode *> Dasta_Potomci(_xmlNode *node);
/// The element's name.
QByteArray Dasta_Nazev(_xmlNode *node);
/// Whether the node is an element of that name (without a copy of the name).
bool Dasta_JeElement(_xmlNode *node, const char *nazev);
/// The identification of a patient block `ip`, as `TDastaPacient::SetData` reads it, from the block in place.
void Dasta_NactiPacienta(_xmlNode *ipNode, TRec_DastaPacient &pacient);
