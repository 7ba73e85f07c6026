/*
 * Builds the main window: a menu bar across the top and a fixed page of text below it. Menu items
 * hold handlers that run when chosen; most open another window by its name through desktop(),
 * while user maintenance first asks for the right to it and the manual goes to the system's own
 * viewer.
 */
#include "app/main_window.h"

#include "app/sign_in.h"
#include "data/data_folder.h"
#include "platform/ui/appearance.h"

#include <QDesktopServices>
#include <QMenuBar>
#include <QUrl>

namespace {

// One line of the page, with y counted from the lower edge of the menu bar.
struct SummaryLine {
    const char *name;
    int x, y, width;
    const char *text;
};

// clang-format off
constexpr SummaryLine summary[] = {
    {"st_1", 1481, 92, 1481, "Ostavel简述"},
    {"st_2", 128, 256, 4576, "一、\t目的：为学校开展教师教学公平竞争提供保障。为学校\"教学公平竞争\"的决策和执行提供依据。"},
    {"st_3", 128, 428, 4576, "二、\t分班效果：达到多指标平衡，具体为："},
    {"st_4", 302, 600, 2254, "◆各班总分平均分平衡，利于考核班级教学效果"},
    {"st_5", 302, 772, 2345, "◆各单科平均分平衡，利于考核科任教师教学效果"},
    {"st_6", 302, 944, 3282, "◆\t男女生平衡、走读或挂读生平衡、政貌与民族平衡等，利于班级管理及考核"},
    {"st_7", 128, 1116, 4576, "三、灵活平等调班：编好班后的学生调班，自动显示被调动学生与调入班级中学生，方便选择交换学生，"},
    {"st_8", 302, 1288, 4576, "从而实现平衡对调或意向对调。"},
    {"st_10", 128, 1460, 4576, "四、快速成绩统计：可同时对全年级和各班的学生总分或单科分数进行排名统计，直接得到各班各科平均分。"},
    {"st_9", 128, 1632, 4576, "五、\t考场安排智能快捷，大大减轻了工作人员负担，提高了工作效率。"},
};
// clang-format on

constexpr int menu_height = 112;

QMenu &add_list(QMenuBar &bar, const QString &name, const QString &text) {
    QMenu &list = *bar.addMenu(text);
    list.setObjectName(name);
    return list;
}

// Takes any widget, so that an item can sit in a drop-down list or directly on the bar. The
// command is captured by value, because it runs long after this call has returned.
void add_item(QWidget &list, const QString &name, const QString &text, const Handler &command) {
    list.addAction(text, [command] { run_command(command); })->setObjectName(name);
}

// The name is copied into the handler, which outlives the argument.
Handler opener(const QString &window) {
    return [window] { desktop().open(window); };
}

void maintain_users() {
    if (may_maintain_users()) return desktop().open("w_usermagage");
    notify("错误提示", "对不起，您没有此功能的操作权限!");
}

void show_manual() {
    // A relative manual_file is resolved against the current folder at the moment of the click,
    // since a file URL needs a full path.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(manual_file)));
}

} // namespace

w_main::w_main() : Window("Corvane 主界面", {4891, 2424}, Border::fixed) {
    setCursor(Qt::CrossCursor);
    add_menu();
    add_summary();
}

void w_main::add_menu() {
    QMenuBar &bar = *new QMenuBar(this);
    bar.setObjectName("m_menu");
    // Keeps the bar inside the window on platforms that would move it elsewhere; the page below
    // leaves room for it.
    bar.setNativeMenuBar(false);
    // Without a cursor of its own the bar would inherit the cross from the window.
    bar.setCursor(Qt::ArrowCursor);
    bar.setStyleSheet("QMenuBar, QMenu { background: palette(button) }"
                      "QMenu::item:selected { background: palette(highlight); color: palette(highlighted-text) }");
    bar.setFixedSize(width(), pixels_down(menu_height));

    QMenu &work = add_list(bar, "m_系统编班", "系统功能");
    add_item(work, "m_新建编班对象", "平衡编班", opener("w_newbbdx"));
    add_item(work, "m_lumet", "考场安排", opener("w_exam"));
    QMenu &queries = add_list(bar, "m_基本查询", "基本查询");
    add_item(queries, "m_班级详细查询", "编班结果查询", opener("w_vorq"));
    add_item(queries, "m_班级统计查询", "考场安排查询", opener("w_queryexam"));
    QMenu &settings = add_list(bar, "m_系统定义", "系统设置");
    add_item(settings, "m_用户定义", "用户定义", maintain_users);
    add_item(settings, "m_科目定义", "科目定义", opener("w_kmdefine"));
    QMenu &about = add_list(bar, "m_关于系统", "关于系统");
    add_item(about, "m_版本信息", "版本信息", opener("w_banbeninfo"));
    add_item(about, "m_操作说明", "操作说明", show_manual);
    // Placed on the bar itself, so one click closes the window without a list dropping down.
    add_item(bar, "m_退出系统", "退出系统", [this] { close(); });
}

void w_main::add_summary() {
    // Moves each line down by the height of the menu: st_1 goes from y 92 to 204.
    for (const SummaryLine &line : summary)
        set_text_points(label(line.name, line.text, {line.x, line.y + menu_height, line.width, 104}), 14);
    // Found by its object name, so this has to follow the loop, and the table has to keep an entry
    // st_1: findChild returns null for an unknown name.
    findChild<QLabel *>("st_1")->setAlignment(Qt::AlignCenter);
}
