// The findings of a check before a record is created or saved, shown together in one message box.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

/// One finding: its text and its message-box style (16 error, 48 warning).
struct THX_F_VysledekKontrolyChyby {
  QString Text;
  qint32 Flag = 0;
};

class THX_F_VysledekKontroly : public QObject {
  Q_OBJECT
public:
  explicit THX_F_VysledekKontroly(QObject *owner = nullptr);

  QList<THX_F_VysledekKontrolyChyby> Chyby;

  void Clear();
  void PridejChybu(const QString &chyba, qint32 flag);
  /// The texts that are not empty, each a paragraph: joined by two line feeds.
  QString SestavTextChyby() const;
  /// The combined style: the smallest style of the findings, an error (16) before a warning (48); 0 with no
  /// findings. A finding of style 0 starts the combination anew.
  qint32 GetFlagChyby() const;
};
