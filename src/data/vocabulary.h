#pragma once

// The fixed words that a student's or an examinee's row can hold.

#include <QStringList>

inline const QString boy_gender = "男", girl_gender = "女";
inline const QString no_ethnic_group = "空";
inline const QStringList political_statuses = {"群众", "少先队员", "团员", "预备党员", "党员"};
