// The per-user settings document: one XML document per user in table Settings.
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

namespace {

QDomElement najdiNeboPridej(QDomDocument &doc, QDomNode rodic, const QString &nazev) {
  QDomElement e = rodic.firstChildElement(nazev);
  if (e.isNull()) {
    e = doc.createElement(nazev);
    rodic.appendChild(e);
  }
  return e;
}

} // namespace

void THX_F_DM::NactiNastaveniDokument(qint32 userId) {
  XML_Settings = QDomDocument();
  QSqlRecord r;
  if (hx::data::prvniRadek(ADO_Spojeni(), QStringLiteral("select xmlSettings from Settings where UserID = ? limit 1"),
                           {userId}, r)) {
    QString zprava;
    int radek = 0, sloupec = 0;
    const QString text = r.value(0).toString();
    // The text column holds Unicode; a declaration that still names Windows-1250 is only a label.
    if (!text.isEmpty() && !XML_Settings.setContent(text, &zprava, &radek, &sloupec))
      throw EHX_Databaze(QStringLiteral("Nastavení uživatele nelze načíst: %1 (řádek %2, sloupec %3)")
                             .arg(zprava)
                             .arg(radek)
                             .arg(sloupec));
  }
  if (XML_Settings.firstChild().isNull() || !XML_Settings.firstChild().isProcessingInstruction())
    XML_Settings.insertBefore(XML_Settings.createProcessingInstruction(
                                  QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"")),
                              XML_Settings.firstChild());
  SettingsNode = XML_Settings.documentElement();
  if (SettingsNode.isNull() || SettingsNode.tagName() != QLatin1String("Settings")) {
    SettingsNode = XML_Settings.firstChildElement(QStringLiteral("Settings"));
    if (SettingsNode.isNull()) {
      SettingsNode = XML_Settings.createElement(QStringLiteral("Settings"));
      XML_Settings.appendChild(SettingsNode);
    }
  }
  FormsNode = najdiNeboPridej(XML_Settings, SettingsNode, QStringLiteral("Forms"));
  ParamsNode = najdiNeboPridej(XML_Settings, SettingsNode, QStringLiteral("Parameters"));
}

void THX_F_DM::UlozNastaveniDokument(qint32 userId) {
  const QString text = XML_Settings.toString(1);
  hx::data::Transakce t(ADO_Spojeni());
  QSqlRecord r;
  if (hx::data::prvniRadek(ADO_Spojeni(), QStringLiteral("select UserID from Settings where UserID = ? limit 1 for update"),
                           {userId}, r))
    hx::data::spust(ADO_Spojeni(), QStringLiteral("update Settings set xmlSettings = ? where UserID = ?"), {text, userId});
  else
    hx::data::spust(ADO_Spojeni(), QStringLiteral("insert into Settings (UserID, xmlSettings) values (?, ?)"),
                    {userId, text});
  t.commit();
}
