/*
 * Presents the analysis's MatchTable, held by reference and never copied, as an 11-column flat Qt
 * model. The analysis calls RowsAboutToChange before each change to its rows and RowsChanged after
 * it, and the model turns each kind of change into the matching begin/end, layout or dataChanged
 * signals. data() builds each role from the row, plus callbacks that may be set after construction
 * for the movement hint, the price move and the problem text. sort() does not move rows itself: it
 * computes a permutation and passes it to the reorder callback.
 */
#include "app/table/match_table_model.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/table/marked_cell_delegate.h"
#include "app/texts/mark_record_hints.h"
#include "app/texts/widget_text.h"
#include "results/general_format.h"

namespace kavero::app {
namespace {

// Qt counts rows and columns in int, the containers behind them in size_t.
std::size_t AsIndex(int qt_index) {
  return static_cast<std::size_t>(qt_index);
}

// Column numbers fixed by the layout; the URL column is public as MatchTableModel::kUrlColumn.
constexpr int kFlagColumn = 0;
constexpr int kTotalColumn = 5;
constexpr int kUnderColumn = 6;
constexpr int kOverColumn = 7;
constexpr int kStep1Column = 9;
constexpr int kStep2Column = 10;

Qt::Alignment AlignmentOf(int column) {
  // Home, Away and URL texts read from the left; every other column is centred.
  const bool left = column == 3 || column == 4 || column == MatchTableModel::kUrlColumn;
  return (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
}

// Only the two Step columns ever get a colour here; every other column gets kNone.
CellColour ColourOf(const MatchRow& row, int column) {
  if (column == kStep1Column) return row.step1_colour;
  if (column == kStep2Column) return row.step2_colour;
  return CellColour::kNone;
}

// Called only for the Step columns: any column other than Step1 reads step2.
double NumberOf(const MatchRow& row, int column) {
  return column == kStep1Column ? row.step1 : row.step2;
}

}  // namespace

MatchTableModel::MatchTableModel(const MatchTable& rows,
                                 std::function<void(const std::vector<std::size_t>& order)> reorder,
                                 const std::vector<QPixmap>& flag_pictures, char decimal_separator,
                                 bool bold_total, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(rows),
      reorder_(std::move(reorder)),
      flag_pictures_(flag_pictures),
      decimal_separator_(decimal_separator),
      bold_total_(bold_total) {}

void MatchTableModel::SetHeader(int column, const QString& text) {
  // at() throws std::out_of_range for a column outside 0..10 instead of writing past the array.
  headers_.at(AsIndex(column)) = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void MatchTableModel::SetHintLanguage(Language language) {
  hint_language_ = language;
  // The language feeds the hints of several columns (goals model, edge and step marks), so the
  // whole header range is reported as changed.
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void MatchTableModel::SetHeaderHint(int column, const QString& text) {
  header_hints_.at(AsIndex(column)) = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void MatchTableModel::RowsAboutToChange(const RowsChange& change) {
  // Qt takes an inclusive range: a change at first 3 with count 2 covers rows 3 and 4.
  const int first = static_cast<int>(change.first);
  const int last = static_cast<int>(change.first + change.count) - 1;
  switch (change.kind) {
    case RowsChange::Kind::kReset:
      beginResetModel();
      break;
    case RowsChange::Kind::kInsert:
      beginInsertRows({}, first, last);
      break;
    case RowsChange::Kind::kRemove:
      beginRemoveRows({}, first, last);
      break;
    case RowsChange::Kind::kReorder:
      emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
      break;
    case RowsChange::Kind::kValues:
      // Values changed in place need no announcement beforehand; dataChanged follows in
      // RowsChanged.
      break;
  }
}

void MatchTableModel::RowsChanged(const RowsChange& change) {
  switch (change.kind) {
    case RowsChange::Kind::kReset:
      endResetModel();
      break;
    case RowsChange::Kind::kInsert:
      endInsertRows();
      break;
    case RowsChange::Kind::kRemove:
      endRemoveRows();
      break;
    case RowsChange::Kind::kReorder: {
      // change.order says that row k afterwards was row order[k] before; inverting it gives each
      // old row's new place. With order {2,0,1}, old row 2 goes to 0, old 0 to 1 and old 1 to 2,
      // so new_position is {1,2,0}.
      std::vector<int> new_position(change.order->size());
      for (std::size_t k = 0; k < change.order->size(); ++k) {
        new_position[(*change.order)[k]] = static_cast<int>(k);
      }
      // Views keep their selection and current cell as persistent indexes; moving each one to its
      // row's new place keeps them on the same matches after the reorder.
      const QModelIndexList before = persistentIndexList();
      QModelIndexList after;
      for (const QModelIndex& old_index : before) {
        after.append(index(new_position[AsIndex(old_index.row())], old_index.column()));
      }
      changePersistentIndexList(before, after);
      emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
      break;
    }
    case RowsChange::Kind::kValues:
      // Every column of the changed rows is reported, since any cell of such a row may show a new
      // value.
      emit dataChanged(index(static_cast<int>(change.first), 0),
                       index(static_cast<int>(change.first + change.count) - 1, kColumnCount - 1));
      break;
  }
}

int MatchTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MatchTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant MatchTableModel::DisplayText(const MatchRow& row, int column) const {
  if (const std::string* text = TextCell(row, column)) {
    return Shown(*text);
  }
  if (column == kStep1Column || column == kStep2Column) {
    // A row whose steps were not read shows a dash, not a number.
    if (row.steps_not_read) return QStringLiteral("–");
    return QString::fromStdString(FormatGeneral(NumberOf(row, column), decimal_separator_));
  }
  return {};
}

QString MatchTableModel::Hint(const MatchRow& row, int column) const {
  // A not-read Step cell explains why when a problem text was set; otherwise the Step cell has no
  // hint of its own.
  if ((column == kStep1Column || column == kStep2Column) && row.steps_not_read && problem_text_) {
    return problem_text_(*row.steps_not_read);
  }
  if (column == kTotalColumn && row.goals_model) {
    return GoalsModelLine(*row.goals_model, hint_language_, decimal_separator_);
  }
  // Only the flag cell shows the championship's name, and only when it has one.
  if (column != kFlagColumn || row.championship.empty()) return {};
  return Shown(row.championship);
}

void MatchTableModel::SetMovementHint(std::function<QString(const MatchRow&, bool under)> hint) {
  movement_hint_ = std::move(hint);
}

void MatchTableModel::SetPriceMove(
    std::function<std::optional<int>(const MatchRow&, bool under)> move) {
  price_move_ = std::move(move);
}

void MatchTableModel::SetProblemText(std::function<QString(const PageProblem&)> text) {
  problem_text_ = std::move(text);
}

QVariant MatchTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const MatchRow& row = rows_[AsIndex(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(row, column);
    case Qt::DecorationRole:
      if (column != kFlagColumn || flag_pictures_.empty()) return {};
      // A negative or too large flag number falls back to the first picture; with no pictures
      // there is no decoration at all.
      return row.flag >= 0 && row.flag < static_cast<int>(flag_pictures_.size())
                 ? flag_pictures_[AsIndex(row.flag)]
                 : flag_pictures_.front();
    case Qt::ToolTipRole: {
      const QString hint = Hint(row, column);
      const QString moved = (column == kUnderColumn || column == kOverColumn) && movement_hint_
                                ? movement_hint_(row, column == kUnderColumn)
                                : QString();
      // An empty hint becomes an invalid QVariant, so the view shows no tooltip; with both parts
      // present the movement goes on a line below the cell's own hint.
      if (moved.isEmpty()) return hint.isEmpty() ? QVariant() : QVariant(hint);
      return hint.isEmpty() ? moved : hint + QLatin1Char('\n') + moved;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(column));
    case kMoveRole: {
      if ((column != kUnderColumn && column != kOverColumn) || !price_move_) return {};
      // The sign of the result picks the corner mark; nullopt leaves the cell unmarked.
      const std::optional<int> move = price_move_(row, column == kUnderColumn);
      return move ? QVariant(*move) : QVariant();
    }
    case Qt::BackgroundRole:
      // An edge mark's background takes the place of the Step colour.
      if (EdgeMarked(row, column)) return EdgeMarkBackground();
      switch (ColourOf(row, column)) {
        case CellColour::kGreen:
          return QColor(0, 128, 0);
        case CellColour::kRed:
          return QColor(255, 0, 0);
        case CellColour::kNone:
          return {};
      }
      return {};
    case Qt::ForegroundRole:
      // White text on the green and red backgrounds; edge marks do not change the text colour.
      if (ColourOf(row, column) == CellColour::kNone) return {};
      return QColor(Qt::white);
    case Qt::FontRole:
      // Bold for the Total column when bold_total is set, and for every edge-marked cell.
      if ((column != kTotalColumn || !bold_total_) && !EdgeMarked(row, column)) return {};
      {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
    default:
      return {};
  }
}

QVariant MatchTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return headers_[AsIndex(section)];
  if (role == Qt::ToolTipRole) {
    if (section == kUnderColumn || section == kOverColumn) {
      // The Under and Over hints end with what the edge mark means, the Step hints with the record
      // of their indicator, both in the hint language.
      return header_hints_[AsIndex(section)] + QLatin1Char('\n') + EdgeMarkHint(hint_language_);
    }
    if (section == kStep1Column || section == kStep2Column) {
      return header_hints_[AsIndex(section)] + QLatin1Char('\n') +
             StepMarkRecordHint(kIndicators[section == kStep1Column ? 0 : 1], hint_language_);
    }
    return header_hints_[AsIndex(section)];
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

Qt::ItemFlags MatchTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void MatchTableModel::sort(int column, Qt::SortOrder order) {
  // Columns outside 0..10 are ignored.
  if (column < 0 || column >= kColumnCount) return;
  const auto less = [column](const MatchRow& a, const MatchRow& b) {
    if (column == kFlagColumn) return a.flag < b.flag;
    if (column == kStep1Column || column == kStep2Column) {
      const double x = NumberOf(a, column);
      const double y = NumberOf(b, column);
      // A NaN is less than every number and not less than another NaN, so NaNs gather at the low
      // end and the ordering stays a strict weak one.
      return (std::isnan(x) && !std::isnan(y)) || x < y;  // NaN must not break the ordering
    }
    // Every other column must have a text cell; numbers held as text order by their characters, so
    // "10" comes before "9".
    return *TextCell(a, column) < *TextCell(b, column);  // byte order of the page texts
  };
  std::vector<std::size_t> sorted(rows_.size());
  // sorted starts as 0..n-1; afterwards sorted[k] is the old row that goes to place k, which is
  // the form reorder_ expects.
  std::iota(sorted.begin(), sorted.end(), 0);
  const bool step_column = column == kStep1Column || column == kStep2Column;
  // stable_sort keeps rows that compare equal in their current order, so sorting by a second
  // column keeps the first column's order within ties.
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    // Indicators not read follow every number, in either order.
    const bool a_missing = step_column && rows_[a].steps_not_read.has_value();
    const bool b_missing = step_column && rows_[b].steps_not_read.has_value();
    // A missing row comes after a present one; two missing rows compare false both ways and keep
    // their order. The test comes before the order is applied, so sorting descending does not
    // bring them to the top.
    if (a_missing || b_missing) return !a_missing;
    return order == Qt::AscendingOrder ? less(rows_[a], rows_[b]) : less(rows_[b], rows_[a]);
  });
  reorder_(sorted);
}

}  // namespace kavero::app
