// "Přehled komunikace s CÚER": the messages of one prescription exchanged with the repository.
#include "desk/prescriptions/HX_U_LOGERP01.h"

// Sets up the shared communication viewer for `LogErp` rows tied to a prescription by `recId`, and
// supplies the SQL condition of its own filter through podminkaFiltru.
HX_FORMULAR(THX_F_LOGERP01, HX_F_LOGERP01)

THX_F_LOGERP01::THX_F_LOGERP01(QWidget *parent)
    : hx::ui::TPrehledKomunikace({QStringLiteral("LogErp"), QStringLiteral("recId"),
                                       QStringLiteral("Přehled komunikace s CÚER"), QStringLiteral("HX_F_LOGERP01"),
                                       QStringLiteral("G_LogErp"), QStringLiteral("LogErp_Width"), QStringLiteral("Přehled"),
                                       QString(), QStringList()},
                                      parent) {
  G_LogErp = grid();
  m_filtr.NactiParametry(objectName());
}

// Saves under the object name the constructor read with; a window renamed in between would store
// its filter under another key.
THX_F_LOGERP01::~THX_F_LOGERP01() { m_filtr.UlozParametry(objectName()); }

void THX_F_LOGERP01::ZobrazLogErp(const TRec_Recepty &Rec_Recepty) { zobrazModalne(Rec_Recepty.id); }

QString THX_F_LOGERP01::podminkaFiltru() const { return m_filtr.SestavFiltrSQL(); }
