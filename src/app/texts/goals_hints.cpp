/*
 * Turns a match's goals model into the detail line and the odds cells' edge mark. Numbers are
 * written with a decimal separator the caller chooses, and percentages are derived from shares.
 * EdgeMarked only looks at the Under and Over cells, columns 6 and 7, and asks ValueMarked about
 * that side's edge. EdgeMarkHint pairs the mark's meaning with the record line from
 * mark_record_hints; both choose their language through Pick.
 */
#include "app/texts/goals_hints.h"

#include <cmath>

#include "app/texts/mark_record_hints.h"
#include "app/texts/pick.h"
#include "marks/mark.h"
#include "results/general_format.h"

namespace kavero::app {
namespace {

constexpr int kUnderColumn = 6;
constexpr int kOverColumn = 7;

// QString::number with 'f' always writes a dot, so the dot is swapped for the separator
// afterwards: 2.84 with ',' becomes "2,84".
QString Number(double value, int decimals, char decimal_separator) {
  QString text = QString::number(value, 'f', decimals);
  return text.replace(QLatin1Char('.'), QLatin1Char(decimal_separator));
}

// The share is scaled to a percentage first: 0.54 with 0 decimals gives "54 %".
QString Percent(double share, int decimals, char decimal_separator) {
  return Number(share * 100, decimals, decimal_separator) + QStringLiteral(" %");
}

}  // namespace

QString SignedPercent(double share, char decimal_separator) {
  // Rounding to one decimal happens before the sign test. For example, 0.0456 becomes 45.6, then
  // 46, then 4.6, giving "+4.6 %". Likewise -0.0984 gives "−9.8 %". A tiny negative such as
  // -0.0004 rounds to zero and shows "+0.0 %".
  const double shown = std::round(share * 1000) / 10;
  const QString sign = shown < 0 ? QStringLiteral("−") : QStringLiteral("+");
  return sign + Percent(std::abs(shown) / 100, 1, decimal_separator);
}

QString GoalsModelLine(const GoalsModel& model, Language language, char decimal_separator) {
  const QString line = QString::fromStdString(FormatGeneral(model.line, decimal_separator));
  return Pick(language,
              QStringLiteral("Expected goals %1 · Over %2: %3 (market %4, margin %5) · "
                             "edge over %6, under %7"),
              QStringLiteral("Ожидаемые голы %1 · Больше %2: %3 (рынок %4, маржа %5) · "
                             "перевес: больше %6, меньше %7"))
      .arg(Number(model.total_goals, 2, decimal_separator), line,
           Percent(model.over.win, 0, decimal_separator),
           Percent(model.over.fair, 0, decimal_separator),
           Percent(model.margin, 1, decimal_separator),
           SignedPercent(model.over.edge, decimal_separator),
           SignedPercent(model.under.edge, decimal_separator));
}

bool EdgeMarked(const MatchRow& row, int column) {
  // Rows without a goals model never carry the mark, and neither does any column other than 6 or
  // 7.
  if (!row.goals_model || (column != kUnderColumn && column != kOverColumn)) return false;
  const SideOutlook& side = column == kUnderColumn ? row.goals_model->under : row.goals_model->over;
  return ValueMarked(side.edge);
}

QColor EdgeMarkBackground() {
  return QColor(204, 228, 255);
}

QString EdgeMarkHint(Language language) {
  return Pick(language,
              QStringLiteral("Bold on pale blue: by the goals model a bet on this side "
                             "returns on average 5 % or more above the stake\n"),
              QStringLiteral("Жирным на голубом: по модели голов ставка на эту сторону "
                             "приносит в среднем на 5 % и более сверх ставки\n")) +
         ValueMarkRecordHint(language);
}

}  // namespace kavero::app
