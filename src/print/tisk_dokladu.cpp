// The document printouts' shared run.
#include "print/tisk_dokladu.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"

namespace hx::tisk {

// Carries a document printout from its data to the printer. TSpojeniTisku opens a connection for
// one run and binds the named datasets to it; PripravReport or PripravVychoziReport then loads a
// template into the shared report host, and SpustReport previews or prints it. Report variables
// have to be set between loading and running, because loading clears them. The remaining functions
// turn dataset values into amounts, dates and addresses.
QString TextCopyright() { return QStringLiteral("Vytištěno programem HX – informační systém ambulantní praxe"); }

TSpojeniTisku::TSpojeniTisku(const QStringList &komponenty) : m_komponenty(komponenty) {
  if (!HX_F_DM || !HX_F_DM_REP)
    throw EHX_Databaze(QStringLiteral("Datový modul není k dispozici."));
  m_spojeni = HX_F_DM->VytvorADOConnection();
  if (!m_spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází pro tisk nelze otevřít."));
  for (const QString &k : m_komponenty)
    (*this)[k].Connection = m_spojeni->db().connectionName();
  // The transaction begins only after each name has been resolved, so an unknown dataset name
  // throws before there is a transaction to end.
  THX_F_DM::TransakceBeginForm(*m_spojeni);
  m_transakce = true;
}

// Datasets are closed before the transaction ends and the connection is released. The handlers are
// cleared too, because the datasets belong to the shared module and would otherwise call this
// run's code in a later one. Memory datasets are also emptied, so the next printout does not start
// with these rows.
TSpojeniTisku::~TSpojeniTisku() {
  if (HX_F_DM_REP)
    for (const QString &k : m_komponenty)
      if (TDatasetSestavy *d = HX_F_DM_REP->Komponenta(k)) {
        d->Close();
        d->AfterScroll = nullptr;
        d->OnCalcFields = nullptr;
        d->Connection.clear();
        if (d->druh() == TDatasetSestavy::Pametova)
          d->EmptyTable();
      }
  if (m_transakce) {
    // A destructor must not let an exception out, as that would terminate the program, so a failed
    // rollback is swallowed here.
    try {
      THX_F_DM::TransakceRollbackForm(*m_spojeni);
    } catch (const EHX_Databaze &) {
      // A connection already lost has no transaction left to end.
    }
  }
}

QSqlDatabase TSpojeniTisku::db() const { return m_spojeni->db(); }

TDatasetSestavy &TSpojeniTisku::operator[](const QString &komponenta) const {
  TDatasetSestavy *d = HX_F_DM_REP ? HX_F_DM_REP->Komponenta(komponenta) : nullptr;
  if (!d)
    throw EHX_Databaze(QStringLiteral("Dataset sestavy „%1“ neexistuje.").arg(komponenta));
  return *d;
}

// A repeated call does nothing. The flag is cleared only after the commit has returned, so if the
// commit throws, the destructor still tries to roll back.
void TSpojeniTisku::Commit() {
  if (!m_transakce)
    return;
  THX_F_DM::TransakceCommitForm(*m_spojeni);
  m_transakce = false;
}

void PridejOkraje(TStranka &strana, qint32 levy, qint32 horni) {
  strana.levy += levy;
  strana.horni += horni;
}

namespace {
bool nactiDoReportu(const QByteArray &sablona, qint32 levy, qint32 horni, bool okraje, const QString &nazev) {
  if (!HX_F_FastRep)
    return false;
  HX_F_FastRep->NastavTiskovouSablonu(sablona);
  // A cleared report carries no variable of an earlier printout.
  HX_F_FastRep->FR_Report.Variables.clear();
  // The offsets are added after the template has been loaded, since loading replaces the pages
  // they apply to. Only the first page is moved, and a template without pages is left as it is.
  if (okraje)
    if (TStranka *s = HX_F_FastRep->FR_Report.PrvniStrana())
      PridejOkraje(*s, levy, horni);
  HX_F_FastRep->FR_Report.Name = nazev;
  return true;
}
} // namespace

// On a null id or a template that cannot be read it returns before the host's report is replaced,
// so a caller must not run the report after false.
bool PripravReport(const QUuid &id, bool okraje, const QString &nazev) {
  QByteArray s;
  qint32 l = 0, h = 0;
  if (id.isNull() || !NactiTiskovouSablonuOkraje(id, s, l, h))
    return false;
  return nactiDoReportu(s, l, h, okraje, nazev);
}

bool PripravVychoziReport(const QString &formular, const QString &nazev) {
  QByteArray s;
  qint32 l = 0, h = 0;
  if (!NactiVychoziTiskovouSablonu(formular, s, l, h))
    return false;
  return nactiDoReportu(s, l, h, true, nazev);
}

// Needs a report that was loaded successfully, as the host is used here without a check. A preview
// ignores the printer and the copy count.
void SpustReport(bool nahled, bool naVychozi, const QString &zvolena, qint32 kopie) {
  if (nahled)
    HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
  else
    HX_F_FastRep->VytvorReport(AkceReportPrintNoAsk, kopie, naVychozi ? ZjistiVychoziTiskarnu() : zvolena);
}

// Call it after the template is loaded, or the variables are cleared again. Without practice
// parameters the names are still inserted with empty texts, so a template can refer to them.
void NastavPoskytovatele() {
  const TRec_Parametry *p = HX_F_DM && HX_F_DM->Akt_Parametry ? &HX_F_DM->Akt_Parametry->Rec_Parametry : nullptr;
  QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
  v.insert(QStringLiteral("PoskytNaz1"), p ? p->nazev : QString());
  v.insert(QStringLiteral("PoskytNaz2"), p ? p->doplnujiciNazev : QString());
  v.insert(QStringLiteral("PoskytUlice"), p ? p->ulice : QString());
  v.insert(QStringLiteral("PoskytObec"), p ? p->obec : QString());
  v.insert(QStringLiteral("PoskytPsc"), p ? p->psc : QString());
  v.insert(QStringLiteral("PoskytStat"), p ? p->stat : QString());
}

// Text is parsed directly so that "20.50" does not pass through a binary double. Text that does
// not parse falls through to the double conversion, and a value that cannot be represented ends as
// zero, as null does.
Currency Castka(const QVariant &v) {
  if (v.isNull())
    return {};
  // Numeric columns arrive as their exact text.
  if (v.typeId() == QMetaType::QString)
    if (const auto c = Currency::parse(v.toString(), QLatin1Char('.')))
      return *c;
  return Currency::fromDouble(v.toDouble()).value_or(Currency());
}

TDateTime Datum(const QVariant &v) { return v.isNull() ? TDateTime() : TDateTime::fromDateTime(v.toDateTime()); }

QString Text(const TDatasetSestavy &d, const char *pole) { return d.FieldByName(QLatin1String(pole)).toString(); }

QString Spoj(const TDatasetSestavy &d, std::initializer_list<const char *> pole, const QString &oddelovac) {
  QStringList t;
  for (const char *p : pole)
    t << Text(d, p).trimmed();
  return SpojTexty(t, oddelovac);
}

// The street alone decides, and the two addresses are never mixed: a contact town without a
// contact street is ignored in favour of the complete permanent address.
QString AdresaPobytu(const TDatasetSestavy &d, const char *pUlice, const char *pObec, const char *pPsc,
                     const char *tUlice, const char *tObec, const char *tPsc) {
  if (!Text(d, pUlice).trimmed().isEmpty())
    return SestavAdresu(Text(d, pUlice).trimmed(), Text(d, pObec).trimmed(), Text(d, pPsc).trimmed());
  return SestavAdresu(Text(d, tUlice).trimmed(), Text(d, tObec).trimmed(), Text(d, tPsc).trimmed());
}

} // namespace hx::tisk
