#pragma once

#include "platform/db/database.h"

#include <QStringList>

// An ethnic group of a batch.
struct mzstru {
    QString mzmc;   // its name, as the students carry it
    qint64 mzs = 0; // its head count
};

// What windows hand to one another. Nothing here is reset when a window closes, and nothing is kept between runs.
// Some only record the outcome of a step, which the step itself has passed on directly.
struct Variables {
    // The signed-in user.
    QString username;
    QString paws; // the password as it is stored: its hash

    QString longpath; // full path of the template workbook
    QString ls_date;  // creation stamp of the batch added last

    // The current class-assignment batch and its subjects; see make_current.
    QString dxm;      // name of the batch, or empty
    int kms = 0;      // number of subjects
    QStringList kemc; // their names
    QString btsql;    // their score columns, as further terms of a select list
    QString tjsql;    // their class averages, likewise

    // The student query.
    QString xh;         // pattern of the student number
    QString name;       // pattern of the name
    qint64 querybj = 0; // the class, if above 0

    // The manual class exchange.
    qint64 txabj = 0; // class of the student who moves
    qint64 txbbj = 0; // class of the partner
    qint64 dhxh = 0;  // student number of the partner

    // The conditions of a distribution.
    QString bjinfostr;     // the sentence with the head count
    int bs = 0;            // number of classes to form
    std::vector<int> phkm; // the balance subjects, as columns of the student grid counted from 1
    int phkms = 0;         // how many they are

    // The widest spread between class averages.
    double zdcj = 0;  // the spread
    QString maxkm;    // its subject
    qint64 maxbj = 0; // the class with the highest average, as its place among the classes counted from 1
    qint64 minbj = 0; // the class with the lowest

    // The subject-priority balancing.
    qint64 gfb = 0;    // the higher class of the spread accepted last
    qint64 dfb = 0;    // the lower class
    int maxkmmc = 0;   // the subject of the widest spread, counted like phkm
    qint64 sortbj = 0; // the class to load next
    QString sex;       // pattern of the gender to load

    // The results.
    int bjs = 0;            // number of classes in the last statistics
    std::vector<mzstru> mz; // the batch's ethnic groups, the largest first
    int mzs = 0;            // how many they are
    int dcflag = 2;         // order of lists and sheets: 1 by total score, 2 by student number

    // The examinations.
    QString ksdx;        // name of the current examination batch, or empty
    qint64 maxkch = 0;   // largest room number met so far
    qint64 maxzwh = 0;   // largest seat number met so far
    int datawinflag = 0; // the list that the query window shows: 1 all rooms, 3 one room
    int ksdcflag = 0;    // order of the workbook: 1 by room, 2 by examination number, 3 by student number

    // The room exchange.
    qint64 dhkcjkch = 0; // room of the first examinee
    qint64 dhkcjzh = 0;  // seat of the first examinee
    int dhckjrow = 0;    // list row of the first examinee, counted from 1
    qint64 ksresxh = 0;  // student number of the first examinee
    qint64 dhkcykch = 0; // room of the second examinee
    qint64 dhkcyzh = 0;  // seat of the second examinee
    Record first_picked; // who the first examinee is, wherever the row has gone since

    // Spare: no window reads or writes these.
    qint64 maxid = 0;   // a batch number
    QStringList kmzd;   // subject columns
    QString mhbj;       // a class pattern
    int temprow = 0;    // a row
    qint64 changkc = 0; // a room
    qint64 changzh = 0; // a seat
};

inline Variables vorq;
// The one database connection.
inline Database sqlca;
