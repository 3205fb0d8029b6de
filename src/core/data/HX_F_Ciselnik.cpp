// Loading the in-memory codebooks and moving codes between them and the controls.
#include "core/data/HX_F_Ciselnik.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/radiogroup.h"
#include "ui/infra/common/HX_U_FCE_Cisla.h"

#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

namespace {

QString polozka(const QString &kod, const QString &hodnota) { return kod + QStringLiteral(" - ") + hodnota; }

void pridejDoListView(QTreeWidget *view, const QStringList &sloupce, bool zaskrtavaci) {
  auto *item = new QTreeWidgetItem(view, QStringList{QString()} + sloupce);
  if (zaskrtavaci) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
}

bool zaskrtnuto(const QTreeWidgetItem *item) {
  return item->data(0, Qt::CheckStateRole).isValid() && item->checkState(0) == Qt::Checked;
}

void zaskrtni(QTreeWidget *view, qint32 index, bool ano) {
  if (QTreeWidgetItem *item = index >= 0 ? view->topLevelItem(index) : nullptr)
    item->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
}

void odskrtniVse(QTreeWidget *view) {
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    view->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

} // namespace

THX_F_Ciselnik::THX_F_Ciselnik(QObject *owner) : QObject(owner) {}

void THX_F_Ciselnik::Clear() {
  Kody.clear();
  Hodnoty.clear();
  PolozkyCiselniku.clear();
  VychoziKod.clear();
}

void THX_F_Ciselnik::Add(const QString &kod, const QString &hodnota, bool vychozi) {
  Kody << kod;
  Hodnoty << hodnota;
  PolozkyCiselniku << polozka(kod, hodnota);
  if (vychozi)
    VychoziKod = kod;
}

QSqlQuery THX_F_Ciselnik::dotazTabulky(const QString &tabulka, const QString &kodName) {
  if (!hx::data::jeIdentifikator(tabulka) || !hx::data::jeIdentifikator(kodName))
    throw EHX_Databaze(QStringLiteral("Neplatný název číselníku nebo sloupce: %1.%2").arg(tabulka, kodName));
  return hx::data::spust(hx::data::spojeniNacitani(),
                         QStringLiteral("select * from %1 order by %2").arg(tabulka, kodName));
}

bool THX_F_Ciselnik::naPrvniRadek(QSqlQuery &q) {
  if (!q.isActive() || !q.isSelect())
    return false;
  if (!q.isForwardOnly())
    return q.first();
  // A forward-only query cannot go back: it starts where it stands, or at its first row when not yet read.
  return q.at() == QSql::BeforeFirstRow ? q.next() : q.isValid();
}

QString THX_F_Ciselnik::textSloupce(const QSqlRecord &radek, const QString &sloupec) {
  const int i = radek.indexOf(sloupec);
  if (i < 0)
    throw EHX_Databaze(QStringLiteral("Číselník nemá sloupec %1.").arg(sloupec));
  return radek.isNull(i) ? QString() : radek.value(i).toString();
}

bool THX_F_Ciselnik::logickaHodnota(const QSqlRecord &radek, int index) {
  const QVariant v = radek.value(index);
  // A Boolean column reads as "true"/"false", a bit column as its number.
  return !v.isNull() && PrevedTextNaLogickou(v.toString()).value_or(false);
}

void THX_F_Ciselnik::pridejRadky(QSqlQuery &q, const QString &kodName, const QStringList &hodnotaSloupce,
                                 bool slozenaHodnota, bool vychoziSloupec,
                                 const std::function<void(const QSqlRecord &)> &navic) {
  // The server folds column names to lower case, so names are matched without regard to case.
  const int vychozi = vychoziSloupec ? q.record().indexOf(QStringLiteral("vychozi")) : -1;
  do {
    const QSqlRecord radek = q.record();
    const QString kod = textSloupce(radek, kodName);
    QString hodnota;
    if (slozenaHodnota) {
      QStringList casti;
      for (int i = 0; i < radek.count(); ++i) {
        const bool vybrany = std::any_of(hodnotaSloupce.cbegin(), hodnotaSloupce.cend(), [&](const QString &s) {
          return s.compare(radek.fieldName(i), Qt::CaseInsensitive) == 0;
        });
        const QString text = radek.isNull(i) ? QString() : radek.value(i).toString();
        if (vybrany && !text.isEmpty())
          casti << text;
      }
      hodnota = casti.join(QLatin1Char(' '));
    } else {
      hodnota = textSloupce(radek, hodnotaSloupce.value(0));
    }
    if (navic)
      navic(radek);
    Kody << kod;
    Hodnoty << hodnota;
    PolozkyCiselniku << polozka(kod, hodnota);
    // The first default row gives the default code.
    if (vychozi >= 0 && VychoziKod.isEmpty() && logickaHodnota(radek, vychozi))
      VychoziKod = kod;
  } while (q.next());
}

bool THX_F_Ciselnik::NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                                   const QString &hodnota_name) {
  Clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, {hodnota_name}, false, true);
  return true;
}

bool THX_F_Ciselnik::NactiCiselnikHodnoty(const QString &Ciselnik_TableName, const QString &kod_name,
                                          const QStringList &hodnoty_name) {
  Clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, hodnoty_name, true, true);
  return true;
}

bool THX_F_Ciselnik::NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name,
                                          const QString &hodnota_name) {
  Clear();
  if (!naPrvniRadek(DS_Ciselnik))
    return false;
  pridejRadky(DS_Ciselnik, kod_name, {hodnota_name}, false, true);
  return true;
}

bool THX_F_Ciselnik::Get(qint32 ItemIndex, QString &Kod, QString &Hodnota) const {
  if (ItemIndex < 0 || ItemIndex >= Kody.size())
    return false;
  Kod = Kody.at(ItemIndex);
  Hodnota = Hodnoty.at(ItemIndex);
  return true;
}

QString THX_F_Ciselnik::ZjistiKod_Index(qint32 ItemIndex) const { return Kody.value(ItemIndex); }

qint32 THX_F_Ciselnik::indexKodu(const QString &kod) const { return qint32(Kody.indexOf(kod)); }

QString THX_F_Ciselnik::ZjistiHodnotu_Kod(const QString &Kod) const { return Hodnoty.value(indexKodu(Kod)); }

bool THX_F_Ciselnik::KontrolaKod(const QString &Kod) const { return indexKodu(Kod) >= 0; }

void THX_F_Ciselnik::Napln_ComboBox(QComboBox *box) const {
  box->clear();
  box->addItems(PolozkyCiselniku);
}

void THX_F_Ciselnik::NaplnHodnota_ComboBox(QComboBox *box) const {
  box->clear();
  box->addItems(Hodnoty);
}

void THX_F_Ciselnik::NaplnVyber_ComboBox(QComboBox *box, const QStringList &VyberKodu) const {
  box->clear();
  for (const QString &kod : VyberKodu)
    for (int i = 0; i < Kody.size(); ++i)
      if (Kody.at(i) == kod)
        box->addItem(PolozkyCiselniku.at(i));
}

void THX_F_Ciselnik::NaplnVyberHodnota_ComboBox(QComboBox *box, const QStringList &VyberKodu) const {
  box->clear();
  for (const QString &kod : VyberKodu)
    for (int i = 0; i < Kody.size(); ++i)
      if (Kody.at(i) == kod)
        box->addItem(Hodnoty.at(i));
}

void THX_F_Ciselnik::NastavKod_ComboBox(QComboBox *box, const QString &kod) const {
  box->setCurrentIndex(indexKodu(kod));
}

QString THX_F_Ciselnik::ZjistiKod_ComboBox(const QComboBox *box) const {
  if (box->count() == 0 || box->currentText().isEmpty() || box->currentIndex() < 0)
    return {};
  return Kody.value(box->currentIndex());
}

void THX_F_Ciselnik::Napln_RadioGroup(hx::data::RadioGroup *group) const { group->setItems(Hodnoty); }

void THX_F_Ciselnik::NastavKod_RadioGroup(hx::data::RadioGroup *group, const QString &kod) const {
  group->setItemIndex(indexKodu(kod));
}

QString THX_F_Ciselnik::ZjistiKod_RadioGroup(const hx::data::RadioGroup *group) const {
  return Kody.value(group->itemIndex());
}

void THX_F_Ciselnik::Napln_ListView(QTreeWidget *view) const {
  view->clear();
  const bool zaskrtavaci = view->property("checkBoxes").toBool();
  for (int i = 0; i < Kody.size(); ++i)
    pridejDoListView(view, {Kody.at(i), Hodnoty.at(i)}, zaskrtavaci);
}

void THX_F_Ciselnik::Napln_CheckListView(QTreeWidget *view) const {
  view->clear();
  for (int i = 0; i < Kody.size(); ++i)
    pridejDoListView(view, {Kody.at(i), Hodnoty.at(i)}, true);
}

void THX_F_Ciselnik::Napln_CheckListView_Hodnoty(QTreeWidget *view) const {
  view->clear();
  for (const QString &h : Hodnoty)
    pridejDoListView(view, {h}, true);
}

void THX_F_Ciselnik::NaplnVyber_CheckListView(QTreeWidget *view, const QStringList &VyberKodu) const {
  view->clear();
  for (const QString &kod : VyberKodu) {
    const qint32 i = indexKodu(kod);
    if (i >= 0)
      pridejDoListView(view, {Kody.at(i), Hodnoty.at(i)}, true);
  }
}

void THX_F_Ciselnik::NastavKody_CheckListView(QTreeWidget *view, const QStringList &kody) const {
  odskrtniVse(view);
  for (const QString &kod : kody)
    zaskrtni(view, indexKodu(kod), true);
}

void THX_F_Ciselnik::NastavKod_CheckListView(QTreeWidget *view, const QString &Kod) const {
  odskrtniVse(view);
  zaskrtni(view, indexKodu(Kod), true);
}

void THX_F_Ciselnik::NastavDoplnKod_CheckListView(QTreeWidget *view, const QString &Kod) const {
  zaskrtni(view, indexKodu(Kod), true);
}

void THX_F_Ciselnik::NastavKod_ListView(QTreeWidget *view, const QString &Kod) const {
  QTreeWidgetItem *item = view->topLevelItem(indexKodu(Kod));
  view->clearSelection();
  view->setCurrentItem(item);
  if (item) {
    item->setSelected(true);
    view->scrollToItem(item, QAbstractItemView::EnsureVisible);
  }
}

QStringList THX_F_Ciselnik::ZjistiKody_ListView(const QTreeWidget *view) const {
  QStringList kody;
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (zaskrtnuto(view->topLevelItem(i)))
      kody << Kody.value(i);
  return kody;
}

QString THX_F_Ciselnik::ZjistiKod_CheckListView(const QTreeWidget *view) const {
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (zaskrtnuto(view->topLevelItem(i)))
      return Kody.value(i);
  return {};
}

QString THX_F_Ciselnik::ZjistiKod_ListView(const QTreeWidget *view) const {
  const QList<QTreeWidgetItem *> vybrane = view->selectedItems();
  const QTreeWidgetItem *item = vybrane.isEmpty() ? view->currentItem() : vybrane.first();
  return item ? Kody.value(view->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item))) : QString();
}

THX_F_CisNahrady::THX_F_CisNahrady(QObject *owner) : THX_F_Ciselnik(owner) {}

bool THX_F_CisNahrady::NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                                     const QString &hodnota_name, const QString &kodNah_name) {
  Clear();
  KodyNah.clear();
  QSqlQuery q = dotazTabulky(Ciselnik_TableName, kod_name);
  if (!q.next())
    return false;
  pridejRadky(q, kod_name, {hodnota_name}, false, true,
              [&](const QSqlRecord &radek) { KodyNah << textSloupce(radek, kodNah_name); });
  return true;
}

THX_F_CisNalezyUkony::THX_F_CisNalezyUkony(QObject *owner) : THX_F_Ciselnik(owner) {}

bool THX_F_CisNalezyUkony::NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name,
                                                const QString &hodnota_name, const QString &vychozi_name) {
  Kody.clear();
  Hodnoty.clear();
  PolozkyCiselniku.clear();
  VychoziUkony.clear();
  if (!naPrvniRadek(DS_Ciselnik))
    return false;
  pridejRadky(DS_Ciselnik, kod_name, {hodnota_name}, false, false, [&](const QSqlRecord &radek) {
    const int i = radek.indexOf(vychozi_name);
    if (i < 0)
      throw EHX_Databaze(QStringLiteral("Číselník nemá sloupec %1.").arg(vychozi_name));
    VychoziUkony << (logickaHodnota(radek, i) ? QStringLiteral("True") : QStringLiteral("False"));
  });
  return true;
}
