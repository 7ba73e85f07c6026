#include "platform/workbook/sheet_name.h"

#include "platform/value/error.h"

#include <algorithm>

namespace workbook {
namespace {

constexpr qsizetype max_length = 31;

// An East Asian Excel takes the full-width forms for the same characters.
bool is_forbidden(QChar character) {
    return character < u' ' || QStringView(u":\\/?*[]：＼／？＊［］").contains(character);
}

// What is wrong with the name, or nullptr.
const char *objection(const QString &name) {
    if (name.isEmpty()) return "不能为空";
    if (name.size() > max_length) return "不能超过 31 个字符";
    if (std::ranges::any_of(name, is_forbidden)) return "不能含有 : \\ / ? * [ ] 或控制字符";
    if (name.startsWith(u'\'') || name.endsWith(u'\'')) return "不能以单引号开头或结尾";
    if (name.compare(u"History", Qt::CaseInsensitive) == 0) return "是 Excel 的保留名称";
    return nullptr;
}

} // namespace

QString fit_sheet_name(const QString &stem, const QString &ending) {
    QString name = stem.left(std::max<qsizetype>(max_length - ending.size(), 0));
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    name += ending;
    std::replace_if(name.begin(), name.end(), is_forbidden, u'_');
    if (name.startsWith(u'\'')) name.front() = u'_';
    if (name.endsWith(u'\'')) name.back() = u'_';
    return name;
}

void check_sheet_name(const QString &name) {
    if (const char *reason = objection(name)) throw Error(QString("工作表名称“%1”%2。").arg(name, reason));
}

} // namespace workbook
