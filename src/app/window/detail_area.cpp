/*
 * Builds and fills the detail area, a child widget covering the panel that shows one match. It
 * holds the step values sh1 and sh2, three recent-results grids, the league rows, the goals
 * totals, and lines for the match name, the goals model and the line's movement. The constructor
 * places every widget at fixed coordinates; ApplyCaptions then sets language-dependent headers and
 * hints, and the Show methods fill them. steps_shown_ links the step calls to ShowMatchName: any
 * ShowSteps path sets it, Clear resets it, and it decides whether the name carries the not-read
 * note.
 */
#include "app/window/detail_area.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <array>

#include "app/table/header_sort.h"
#include "app/table/recent_results_grid.h"
#include "app/table/wrapped_hints.h"
#include "app/texts/captions.h"
#include "app/texts/widget_text.h"
#include "app/window/elided_label.h"
#include "app/window/layout_parts.h"
#include "results/general_format.h"
#include "stats/indicator_rules.h"

namespace kavero::app {
namespace {

// An en dash, put in cells and step values that a failed page left unread.
const QString kNotRead = QStringLiteral("–");

QTableWidget* MakeDetailGrid(QWidget* parent, const char* name, QRect place,
                             const QStringList& headers, std::initializer_list<int> widths) {
  auto* grid = Make<QTableWidget>(parent, name);
  grid->setGeometry(place);
  grid->setColumnCount(static_cast<int>(headers.size()));
  grid->setHorizontalHeaderLabels(headers);
  StyleGrid(grid);
  SetWidths(grid, widths);
  // A header click sorts the grid's items by that column in the order the header reports.
  SortOnHeaderClick(grid->horizontalHeader(),
                    [grid](int column, Qt::SortOrder order) { grid->sortItems(column, order); });
  WrapHeaderHints(grid->horizontalHeader());
  return grid;
}

template <std::size_t kColumns>
void SetHeaderHints(QTableWidget* grid, const std::array<QString, kColumns>& hints) {
  for (std::size_t column = 0; column < kColumns; ++column) {
    // Needs a header item in every column, which setHorizontalHeaderLabels creates, and at least
    // kColumns columns.
    grid->horizontalHeaderItem(static_cast<int>(column))->setToolTip(hints[column]);
  }
}

QTableWidgetItem* TextItem(std::string_view text, Qt::Alignment alignment = Qt::AlignCenter) {
  auto* item = new QTableWidgetItem(Shown(text));
  // Vertical centring is always added, so callers pass only the horizontal part.
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

void FillRecentResults(QTableWidget* grid, const RecentResults& rows) {
  // The row count is set first so every index i exists; once set, each item belongs to the grid.
  grid->setRowCount(static_cast<int>(rows.size()));
  int i = 0;
  for (const RecentResult& row : rows) {
    grid->setItem(i, 0, TextItem(row.date));
    grid->setItem(i, 1, TextItem(row.match, Qt::AlignLeft));
    grid->setItem(i, 2, TextItem(row.score));
    ++i;
  }
  FitRecentResultsGrid(grid);
}

// Cells of `row` from `first_column` on that a failed page left unread.
void ShowNotRead(QTableWidget* grid, int row, int first_column, const QString& why) {
  // Existing items are replaced, so earlier values vanish and only the dash with its reason
  // remains.
  for (int column = first_column; column < grid->columnCount(); ++column) {
    auto* item = new QTableWidgetItem(kNotRead);
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(why);
    grid->setItem(row, column, item);
  }
}

}  // namespace

DetailArea::DetailArea(QWidget* panel, char decimal_separator)
    : QWidget(panel), decimal_separator_(decimal_separator) {
  setObjectName(QStringLiteral("detailArea"));
  // Covering the whole panel lets every child use panel coordinates directly.
  setGeometry(panel->rect());
  lower();  // the panel's other controls stay on top, clickable where the area is bare

  spSkinBevel1 = Make<QFrame>(this, "spSkinBevel1");
  spSkinBevel1->setGeometry(596, 5, 312, 464);
  spSkinBevel1->setFrameShape(QFrame::StyledPanel);
  spSkinBevel1->setFrameShadow(QFrame::Sunken);
  spSkinShadowLabel1 = Make<QLabel>(this, "spSkinShadowLabel1");
  spSkinShadowLabel1->setFont(BoldFont(PanelFont()));
  sh1 = MakeFramedValue(this, "sh1", QRect(664, 8, 75, 21));
  spSkinShadowLabel2 = Make<QLabel>(this, "spSkinShadowLabel2");
  spSkinShadowLabel2->setFont(BoldFont(PanelFont()));
  sh2 = MakeFramedValue(this, "sh2", QRect(824, 8, 75, 21));

  // The grids are made before the three label lines, so the later-created labels stack above any
  // grid they overlap.
  BuildGrids();

  // The goals model of the shown match, in the strip between the two teams'
  // histories; the space beside the OK button belongs to the status line.
  goals_line = Make<ElidedLabel>(this, "goals_line");
  goals_line->setGeometry(600, 147, 305, 13);
  goals_line->setFont(ArialOfHeight(13));
  goals_line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Which match the area shows, in the strip between the indicators and SG1;
  // in the goals line's letters, which fill the strip.
  match_name = Make<ElidedLabel>(this, "match_name");
  match_name->setGeometry(600, 29, 305, 11);
  match_name->setFont(ArialOfHeight(13));
  match_name->SetTightLine(true);
  match_name->setAlignment(Qt::AlignCenter);

  // The line's movement, in the strip under the bevel, above the league rows.
  movement_line = Make<ElidedLabel>(this, "movement_line");
  movement_line->setGeometry(600, 469, 305, 11);
  movement_line->setFont(ArialOfHeight(13));
  movement_line->SetTightLine(true);
  movement_line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void DetailArea::BuildGrids() {
  // Three empty labels create the header items that ApplyCaptions and SetHeaderHints later fill.
  const QStringList history = {QString(), QString(), QString()};  // captions set by language
  SG1 = MakeDetailGrid(this, "SG1", QRect(600, 40, 305, 106), history,
                       {kRecentResultsDateWidth, kRecentResultsMatchWidth, 55});
  SG2 = MakeDetailGrid(this, "SG2", QRect(600, 161, 305, 106), history,
                       {kRecentResultsDateWidth, kRecentResultsMatchWidth, 55});
  SG3 = MakeDetailGrid(this, "SG3", QRect(600, 272, 307, 192), history,
                       {kRecentResultsDateWidth, kRecentResultsMatchWidth, 57});

  const QFont small_header = ArialOfHeight(12);
  // TUR and TOT_COM keep these fixed headers; ApplyCaptions changes only their hints.
  TUR = MakeDetailGrid(
      this, "TUR", QRect(600, 480, 305, 56),
      {QStringLiteral("М"), QStringLiteral("Com"), QStringLiteral("И"), QStringLiteral("В"),
       QStringLiteral("Н"), QStringLiteral("П"), QStringLiteral("З - П"), QStringLiteral("О")},
      {30, 90, 30, 30, 30, 30, 30, 30});
  TOT_COM = MakeDetailGrid(this, "TOT_COM", QRect(600, 544, 305, 75),
                           {QStringLiteral("Команда"), QStringLiteral("И"), QStringLiteral("0,5"),
                            QStringLiteral("1,5"), QStringLiteral("2,5"), QStringLiteral("0,5 %"),
                            QStringLiteral("1,5 %"), QStringLiteral("2,5 %")},
                           {90, 30, 30, 30, 30, 30, 30, 30});
  // With 18-pixel rows and the scroll bar off, rows beyond the fixed height are clipped rather
  // than scrolled.
  for (QTableWidget* grid : {TUR, TOT_COM}) {
    grid->horizontalHeader()->setFont(small_header);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

void DetailArea::ApplyCaptions(const Captions& captions) {
  for (QTableWidget* grid : {SG1, SG2, SG3}) {
    // The std::array is copied into a QStringList through its iterator range.
    grid->setHorizontalHeaderLabels(
        {captions.recent_headers.begin(), captions.recent_headers.end()});
    SetHeaderHints(grid, captions.recent_hints);
  }
  SetHeaderHints(TUR, captions.tur_hints);
  SetHeaderHints(TOT_COM, captions.totals_hints);
  spSkinShadowLabel1->setText(captions.step1_label);
  // PlaceFitting runs after setText, so it works on the new caption.
  PlaceFitting(spSkinShadowLabel1, 608, 8);
  spSkinShadowLabel2->setText(captions.step2_label);
  PlaceFitting(spSkinShadowLabel2, 768, 8);
  // Kept for ShowMatchName, which shows them while no step values are displayed.
  steps_not_read_ = captions.steps_not_read;
  steps_not_read_hint_ = captions.steps_not_read_hint;
}

void DetailArea::ShowMatchStats(const MatchStats& stats) {
  // Every detail table is rebuilt in page order.
  for (QTableWidget* grid : {SG1, SG2, SG3, TUR, TOT_COM}) {
    ForgetHeaderSort(grid->horizontalHeader());
  }
  FillRecentResults(SG1, stats.home_recent);
  FillRecentResults(SG2, stats.away_recent);
  FillRecentResults(SG3, stats.meetings);

  TUR->setRowCount(static_cast<int>(stats.league_rows.size()));
  // A bold copy of the grid's font, used for the first cell of every league row.
  QFont bold = TUR->font();
  bold.setBold(true);
  int league_row = 0;
  for (const LeagueRow& row : stats.league_rows) {
    int column = 0;
    for (const std::string& cell : row.cells) {
      QTableWidgetItem* item = TextItem(cell);
      if (column == 0) item->setFont(bold);
      TUR->setItem(league_row, column++, item);
    }
    ++league_row;
  }

  TOT_COM->setRowCount(static_cast<int>(stats.totals.size()));
  int totals_row = 0;
  for (const TotalsRow& row : stats.totals) {
    TOT_COM->setItem(totals_row, 0, TextItem(row.team, Qt::AlignLeft));
    for (std::size_t k = 0; k < row.numbers.size(); ++k) {
      auto* item = new QTableWidgetItem;
      item->setData(Qt::DisplayRole, row.numbers[k]);  // sorts as a number
      item->setTextAlignment(Qt::AlignCenter);
      // The last three columns are the percentages, which green may mark.
      if (k >= 4 && row.green[k - 4]) {
        item->setBackground(QColor(0, 128, 0));
        item->setForeground(Qt::white);
      }
      TOT_COM->setItem(totals_row, static_cast<int>(k) + 1, item);
    }
    ++totals_row;
  }

  // side is also the grid row of that team. A failed side gets dashes across its league row, and
  // in its totals row from column 1 on, which keeps the team name.
  for (int side = 0; side < 2; ++side) {
    const auto& failure = stats.team_failures[static_cast<std::size_t>(side)];
    if (!failure) continue;
    // Without a SetProblemText callback the dashes carry an empty hint.
    const QString why = problem_text_ ? problem_text_(*failure) : QString();
    ShowNotRead(TUR, side, 0, why);
    ShowNotRead(TOT_COM, side, 1, why);
    ShowNotRead(TOT_COM, 2, 1, why);  // the combined row holds the failed side's part
  }
}

void DetailArea::SetProblemText(std::function<QString(const PageProblem&)> text) {
  problem_text_ = std::move(text);
}

void DetailArea::ShowSteps(const QString& step1, const QString& step2) {
  sh1->setText(step1);
  sh2->setText(step2);
  // Any step display, dashes included, counts as shown, so ShowMatchName adds no note. Call these
  // before ShowMatchName.
  steps_shown_ = true;
}

void DetailArea::ShowClickSteps(const IndicatorValues& computed) {
  // The two computed indicators become click labels and are converted from Windows-1251 for
  // display.
  ShowSteps(Shown(FormatClickLabel(computed[0], decimal_separator_)),
            Shown(FormatClickLabel(computed[1], decimal_separator_)));
}

void DetailArea::ShowStepsNotRead() {
  ShowSteps(kNotRead, kNotRead);
}

void DetailArea::ShowStoredSteps(const MatchRow& row) {
  // Stored rows show their saved step values in the general number format.
  ShowSteps(Shown(FormatGeneral(row.step1, decimal_separator_)),
            Shown(FormatGeneral(row.step2, decimal_separator_)));
}

void DetailArea::ShowMatchName(const MatchRow& row) {
  const QString name = Shown(row.home) + QStringLiteral(" – ") + Shown(row.away) +
                       QStringLiteral(", ") + Shown(row.date);
  // sh1 and sh2 still hold their layout "0", no value of this match.
  const QString note = steps_shown_ ? QString() : steps_not_read_;
  // With no step values shown, the note is passed as a second part after the name; the tooltip
  // adds the longer hint on its own line.
  match_name->SetFullText(name, note);
  match_name->setToolTip(steps_shown_ ? name : name + QStringLiteral("\n") + steps_not_read_hint_);
  for (QLabel* label : {sh1, sh2})
    label->setToolTip(steps_shown_ ? QString() : steps_not_read_hint_);
}

void DetailArea::Clear() {
  // An empty MatchStats sets every grid to zero rows and has no failures, so no dashes are drawn.
  ShowMatchStats(MatchStats{});
  match_name->SetFullText(QString());
  match_name->setToolTip(QString());
  ShowMovement(QString());
  sh1->setText(QStringLiteral("0"));
  sh2->setText(QStringLiteral("0"));
  // The layout zeros return, so the next ShowMatchName adds the not-read note until a step call.
  steps_shown_ = false;
  for (QLabel* label : {sh1, sh2}) label->setToolTip(QString());
}

void DetailArea::ShowMovement(const QString& text) {
  movement_line->SetFullText(text);
  // The tooltip keeps the full text in case the label shortens it.
  movement_line->setToolTip(text);
}

void DetailArea::ShowGoalsModel(const std::optional<GoalsModel>& model, Language language) {
  // Without a model both the line and its tooltip become empty.
  const QString text = model ? GoalsModelLine(*model, language, decimal_separator_) : QString();
  goals_line->SetFullText(text);
  goals_line->setToolTip(text);
}

}  // namespace kavero::app
