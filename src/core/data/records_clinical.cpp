// Clinical records and the text-template lookups by hot key, keyword and kind.
#include "core/data/records_clinical.h"

#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(Nalezy, "Nalezy", TRec_Nalezy_FIELDS)
HX_RECORD_INFO(NalezyDiagnozy, "NalezyDiagnozy", TRec_NalezyDiagnozy_FIELDS)
HX_RECORD_INFO(NalezyUkony, "NalezyUkony", TRec_NalezyUkony_FIELDS)
HX_RECORD_INFO(Dekursy, "Dekursy", TRec_Dekursy_FIELDS)
HX_RECORD_INFO(Anamnezy, "Anamnezy", TRec_Anamnezy_FIELDS)
HX_RECORD_INFO(AnamnezyDiagnozy, "AnamnezyDiagnozy", TRec_AnamnezyDiagnozy_FIELDS)
HX_RECORD_INFO(MultimDok, "MultimDok", TRec_MultimDok_FIELDS)
HX_RECORD_INFO(Dispenzarizace, "Dispenzarizace", TRec_Dispenzarizace_FIELDS)
HX_RECORD_INFO(Poznamky, "Poznamky", TRec_Poznamky_FIELDS)
HX_RECORD_INFO(Vzory, "TextoveVzory", TRec_Vzory_FIELDS)
HX_RECORD_INFO(Magistr, "Magistraliter", TRec_Magistr_FIELDS)

namespace hx::data {

std::function<RozsahVzoru()> aktualniRozsahVzoru;

namespace {

RozsahVzoru rozsahRelace() { return aktualniRozsahVzoru ? aktualniRozsahVzoru() : RozsahVzoru{}; }

// The user's own template wins over the workplace's, which wins over a global one; a level is asked only
// when the one before found nothing. User names compare without regard to case, as the logins do.
bool nactiVzor(const Podminka &podminka, const RozsahVzoru &rozsah, TRec_Vzory &rec) {
  rec = VratPrazdnyRec_Vzory();
  const QSqlDatabase db = spojeniNacitani();
  QList<Podminky> urovne;
  if (!rozsah.userName.isEmpty())
    urovne << Podminky{podminka, Podminka::rovno(QStringLiteral("platnost"), 2),
                       Podminka{QStringLiteral("lower(UserName) = lower(?)"), {rozsah.userName}}};
  if (!rozsah.pracoviste.isEmpty())
    urovne << Podminky{podminka, Podminka::rovno(QStringLiteral("platnost"), 1),
                       Podminka::rovno(QStringLiteral("kod_prac"), rozsah.pracoviste)};
  urovne << Podminky{podminka, Podminka::rovno(QStringLiteral("platnost"), 0)};
  for (const Podminky &uroven : urovne) {
    QSqlRecord radek;
    if (!prvniRadekTabulky(db, QStringLiteral("TextoveVzory"), uroven, radek))
      continue;
    // A template that cannot be read whole is no template: the record stays empty.
    TRec_Vzory novy;
    if (!NaplnRec_Vzory(radek, novy))
      return false;
    rec = novy;
    return true;
  }
  return false;
}

} // namespace

bool nactiVzorKlavesa(const QString &klavesa, const RozsahVzoru &rozsah, TRec_Vzory &rec) {
  // Stored hot keys of the function keys end with a blank; the editor's key text has none.
  return nactiVzor(Podminka{QStringLiteral("rtrim(klavesa) = rtrim(?)"), {klavesa}}, rozsah, rec);
}

bool nactiVzorKlicoveSlovo(const QString &klicoveSlovo, const RozsahVzoru &rozsah, TRec_Vzory &rec) {
  return nactiVzor(Podminka{QStringLiteral("lower(klicoveSlovo) = lower(?)"), {klicoveSlovo}}, rozsah, rec);
}

bool nactiVzorVychozi(const QString &identifikace, const RozsahVzoru &rozsah, TRec_Vzory &rec) {
  return nactiVzor(Podminka{QStringLiteral("vychozi = 1 and identifikace = ?"), {identifikace}}, rozsah, rec);
}

QList<const RecordInfo *> recordsClinical() {
  return {&TRec_Nalezy::recordInfo(),         &TRec_NalezyDiagnozy::recordInfo(), &TRec_NalezyUkony::recordInfo(),
          &TRec_Dekursy::recordInfo(),        &TRec_Anamnezy::recordInfo(),       &TRec_AnamnezyDiagnozy::recordInfo(),
          &TRec_MultimDok::recordInfo(),      &TRec_Dispenzarizace::recordInfo(), &TRec_Poznamky::recordInfo(),
          &TRec_Vzory::recordInfo(),          &TRec_Magistr::recordInfo()};
}

} // namespace hx::data

bool NactiRec_Vzory_Klavesa(const QString &klavesa, TRec_Vzory &rec) {
  return hx::data::nactiVzorKlavesa(klavesa, hx::data::rozsahRelace(), rec);
}

bool NactiRec_Vzory_KlicoveSlovo(const QString &klicoveSlovo, TRec_Vzory &rec) {
  return hx::data::nactiVzorKlicoveSlovo(klicoveSlovo, hx::data::rozsahRelace(), rec);
}

bool NactiRec_Vzory_Vychozi(const QString &identifikace, TRec_Vzory &rec) {
  return hx::data::nactiVzorVychozi(identifikace, hx::data::rozsahRelace(), rec);
}

bool NactiRec_VkGlobVzory_KlicoveSlovo(const QString &klicoveSlovo, TRec_VkGlobVzory &rec) {
  TRec_Vzory vzor;
  if (!NactiRec_Vzory_KlicoveSlovo(klicoveSlovo, vzor))
    return false;
  rec.textVzor = vzor.textVzor;
  rec.textVzorRTF = vzor.textVzorRTF;
  return true;
}
