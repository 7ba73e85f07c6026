#pragma once

// The fixed words that a student's or an examinee's row can hold.

#include <QStringList>

inline const QString boy_gender = "男", girl_gender = "女";
inline const QString no_ethnic_group = "空";
inline const QStringList political_statuses = {"群众", "少先队员", "团员", "预备党员", "党员"};

inline bool is_gender(const QString &text) {
    return text == boy_gender || text == girl_gender;
}

// What to add to the news of a dealing by gender, so that nobody is passed over in silence.
inline QString left_out_note(qsizetype count) {
    return count ? QString("注意：有%1人的性别不是男或女，没有参加这次分配。").arg(count) : QString();
}
