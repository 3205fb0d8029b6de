// "Přehled komunikace s ČSSZ": the messages of one sick-leave certificate exchanged with the administration.
#include "comm/services/HX_U_LOGENESCHOP01.h"

// Sets up the shared communication viewer for sick-leave certificates: the constructor passes
// table, key column and captions to the base class, ZobrazLogENeschop opens it for one
// certificate, and podminkaFiltru supplies the user's filter as SQL.
HX_FORMULAR(THX_F_LOGENESCHOP01, HX_F_LOGENESCHOP01)

THX_F_LOGENESCHOP01::THX_F_LOGENESCHOP01(QWidget *parent)
    : hx::ui::TPrehledKomunikace(
          {QStringLiteral("LogENeschop"), QStringLiteral("neschopenkaId"), QStringLiteral("Přehled komunikace s ČSSZ"),
           QStringLiteral("HX_F_LOGENESCHOP01"), QStringLiteral("G_LogENeschop"), QStringLiteral("LogENeschop_Width"),
           QStringLiteral("&Komunikace s ČSSZ"), QStringLiteral("LogENeschop_"),
           {QStringLiteral("Aktualizovat přehled"), QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"),
            QStringLiteral("Nastavení výběru"), QStringLiteral("Ukončení práce s přehledem komunikace s ČSSZ")}},
          parent) {
  G_LogENeschop = grid();
  // Loads the filter under the object name; the destructor saves it under the same name, so
  // renaming the window loses stored settings.
  m_filtr.NactiParametry(objectName());
}

THX_F_LOGENESCHOP01::~THX_F_LOGENESCHOP01() { m_filtr.UlozParametry(objectName()); }

void THX_F_LOGENESCHOP01::ZobrazLogENeschop(const TRec_Neschopenky &Rec_Neschopenky) {
  // Stored before the modal call, which returns only after the window closes.
  Akt_Rec_Neschopenky = Rec_Neschopenky;
  zobrazModalne(Rec_Neschopenky.id);
}

QString THX_F_LOGENESCHOP01::podminkaFiltru() const { return m_filtr.SestavFiltrSQL(); }
