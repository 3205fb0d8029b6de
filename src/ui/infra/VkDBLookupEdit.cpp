// Lookup edit of the own control set.
#include "ui/infra/VkDBLookupEdit.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QCompleter>

TVkDBLookupEdit::TVkDBLookupEdit(QWidget *parent) : VkOvladani(parent), m_completer(new QCompleter(this)) {
  m_completer->setCaseSensitivity(Qt::CaseInsensitive);
  m_completer->setCompletionMode(QCompleter::PopupCompletion);
  setCompleter(m_completer);
}

void TVkDBLookupEdit::NastavLookup(QAbstractItemModel *zdroj, int lookupDisplay, int lookupField) {
  m_zdroj = zdroj;
  m_display = lookupDisplay;
  m_klic = lookupField;
  m_completer->setModel(zdroj);
  m_completer->setCompletionColumn(lookupDisplay);
}

QVariant TVkDBLookupEdit::KeyValue() const {
  if (!m_zdroj)
    return {};
  for (int r = 0; r < m_zdroj->rowCount(); ++r)
    if (m_zdroj->index(r, m_display).data().toString() == text())
      return m_zdroj->index(r, m_klic).data();
  return {};
}

void TVkDBLookupEdit::setKeyValue(const QVariant &klic) {
  if (m_zdroj)
    for (int r = 0; r < m_zdroj->rowCount(); ++r)
      if (m_zdroj->index(r, m_klic).data() == klic) {
        setText(m_zdroj->index(r, m_display).data().toString());
        return;
      }
  clear();
}
