/*
 * Draws a backtest report as two Qt charts onto one painter: a reliability diagram of observed
 * against predicted chance for the window and the market, and one row per mark of its mean return
 * with its interval. Paint builds both charts and renders each through its own scene into one half
 * of the picture, side by side when the picture is wider than tall. DrawBacktestPlot hands Paint
 * an image, and WriteBacktestPlot hands it an SVG generator or an image to save. All wording comes
 * from static English and Russian tables, and the file writer uses English at a fixed size.
 */
#include "plots/backtest_plot.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

#include "backtest/report_text.h"

namespace kavero::app {
namespace {

const QColor kModelColour(31, 119, 180);
const QColor kMarketColour(255, 127, 14);
const QColor kReturnColour(44, 160, 44);

// Every text of the charts in one language; `report` holds the wording that MarkLabel uses for the
// marks' names.
struct PlotWords {
  QString reliability_title, perfect, model, market, predicted, observed;
  QString returns_title, returned;
  const ReportWords& report;
};

// Both tables are built once, on the first call, and last for the program's run, so the returned
// reference stays valid; any language but Russian gets English.
const PlotWords& WordsOf(Language language) {
  static const PlotWords english{
      QStringLiteral("Chance of over 2.5: predicted against observed (95 % intervals; dashed: "
                     "perfect calibration)"),
      QStringLiteral("Perfect calibration"),
      QStringLiteral("The window's chance"),
      QStringLiteral("The market's fair chance"),
      QStringLiteral("Predicted, %"),
      QStringLiteral("Observed, %"),
      QStringLiteral("Return on betting the marked side (95 % intervals)"),
      QStringLiteral("Return, %"),
      EnglishReportWords()};
  static const PlotWords russian{
      QStringLiteral("Шанс больше 2,5: предсказанный и наблюдавшийся (интервалы 95 %; пунктир: "
                     "точная калибровка)"),
      QStringLiteral("Точная калибровка"),
      QStringLiteral("Шанс окна"),
      QStringLiteral("Честный шанс рынка"),
      QStringLiteral("Предсказано, %"),
      QStringLiteral("Наблюдалось, %"),
      QStringLiteral("Доход от ставок на отмеченную сторону (интервалы 95 %)"),
      QStringLiteral("Доход, %"),
      RussianReportWords()};
  return language == Language::kRussian ? russian : english;
}

// `text` in lines no wider than `width` in `font`, broken between words and
// joined for a chart's rich-text labels.
QString Wrapped(const QString& text, const QFont& font, qreal width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  QString line;
  // A word is moved to a new line only when the line already holds one, so a single word wider
  // than `width` still stands alone on its own too-wide line.
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  // Empty or all-space text gives no lines and an empty string.
  if (!line.isEmpty()) lines << line;
  return lines.join(QStringLiteral("<br>"));
}

// A bar from `from` to `to`, for an interval.
void AddInterval(QChart& chart, QPointF from, QPointF to, const QColor& colour) {
  // Each interval is a two-point line series of its own, handed to the chart; its legend marker is
  // hidden so that only the named point series show in the legend.
  auto* bar = new QLineSeries;
  bar->append(from);
  bar->append(to);
  bar->setPen(QPen(colour, 1.5));
  chart.addSeries(bar);
  chart.legend()->markers(bar).front()->setVisible(false);
}

QScatterSeries* Points(const QString& name, const QColor& colour) {
  auto* points = new QScatterSeries;
  points->setName(name);
  points->setColor(colour);
  points->setBorderColor(colour);
  points->setMarkerSize(8);
  return points;
}

// Attaches both axes to every series already on the chart, so it must come after the last
// addSeries; a series added later would have no axes.
void AttachAxes(QChart& chart, QAbstractAxis* x, QAbstractAxis* y) {
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);
  for (auto* series : chart.series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
}

QValueAxis* PercentAxis(const QString& title, double from, double to) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(from, to);
  axis->setLabelFormat(QStringLiteral("%.0f"));
  return axis;
}

void SetTitle(QChart& chart, const QString& title, qreal width) {
  QFont font = chart.titleFont();
  font.setBold(true);
  chart.setTitleFont(font);
  // The title wraps at 85 % of the chart's width, 425 px on a 500 px wide chart.
  chart.setTitle(Wrapped(title, font, width * 0.85));
}

// Observed share of over 2.5 against the predicted chance, per 5-point bucket;
// the market's points stand a little to the right of the window's.
QChart* ReliabilityChart(const BacktestReport& report, const PlotWords& words, QSizeF size) {
  auto* chart = new QChart;
  SetTitle(*chart, words.reliability_title, size.width());
  // Observed equals predicted along this diagonal from (0, 0) to (100, 100).
  auto* diagonal = new QLineSeries;
  diagonal->setName(words.perfect);
  diagonal->append(0, 0);
  diagonal->append(100, 100);
  diagonal->setPen(QPen(Qt::gray, 1, Qt::DashLine));
  chart->addSeries(diagonal);
  const auto add = [&](const std::vector<CalibrationBucket>& buckets, const QString& name,
                       const QColor& colour, double shift) {
    auto* points = Points(name, colour);
    for (const auto& bucket : buckets) {
      // A shift of 0.6 puts a market bucket predicted at 52.5 % at x = 53.1, so the two interval
      // bars stay apart when both bucket sets predict the same chance.
      const double x = bucket.predicted * 100 + shift;
      points->append(x, bucket.observed * 100);
      AddInterval(*chart, QPointF(x, bucket.observed_interval.low * 100),
                  QPointF(x, bucket.observed_interval.high * 100), colour);
    }
    chart->addSeries(points);
  };
  add(report.model_calibration, words.model, kModelColour, 0);
  add(report.market_calibration, words.market, kMarketColour, 0.6);
  // Both axes span 0 to 100 per cent, whatever the buckets hold.
  AttachAxes(*chart, PercentAxis(words.predicted, 0, 100), PercentAxis(words.observed, 0, 100));
  // Two names beneath the chart fit however narrow it is; the dashed
  // diagonal is named in the title.
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->markers(diagonal).front()->setVisible(false);
  return chart;
}

// Each mark's return per unit staked, with its interval, around the zero
// line: one row per mark, its name whole beside it.
QChart* ReturnsChart(const BacktestReport& report, const PlotWords& words, QSizeF size) {
  auto* chart = new QChart;
  SetTitle(*chart, words.returns_title, size.width());
  const auto rows = static_cast<double>(report.marks.size());
  auto* zero = new QLineSeries;
  // The zero line runs from half a row below the bottom row to half a row above the top one, the
  // same span the names axis gets.
  zero->append(0, 0.5);
  zero->append(0, rows + 0.5);
  zero->setPen(QPen(Qt::gray, 1, Qt::DashLine));
  chart->addSeries(zero);
  chart->legend()->setVisible(false);
  auto* points = Points(words.returned, kReturnColour);
  auto* names = new QCategoryAxis;
  double low = 0, high = 0;
  // Rows from the bottom up, so that the first mark is on top.
  for (std::size_t i = report.marks.size(); i-- > 0;) {
    const auto& record = report.marks[i].record;
    const double y = rows - static_cast<double>(i);
    points->append(record.return_mean * 100, y);
    AddInterval(*chart, QPointF(record.return_interval.low * 100, y),
                QPointF(record.return_interval.high * 100, y), kReturnColour);
    // `low` and `high` start at 0, so the returns axis always takes in the zero line.
    low = std::min(low, record.return_interval.low * 100);
    high = std::max(high, record.return_interval.high * 100);
    // The names take at most a third of the chart's width: in lines within it.
    // A threshold stays with its sign: "≥ +5.0 %" on one line.
    const QString name = QString::fromStdString(MarkLabel(report.marks[i].mark, words.report,
                                                          report.marks[i].threshold, report.fair))
                             .replace(QStringLiteral("≥ "), QStringLiteral("≥\u00A0"))
                             .replace(QStringLiteral("≤ "), QStringLiteral("≤\u00A0"));
    // A category ends at y + 0.5, so with the start at 0.5 each name covers y − 0.5 to y + 0.5 and
    // is centred on its row; the width allowed is a third of the chart less 12 px.
    names->append(Wrapped(name, names->labelsFont(), size.width() / 3 - 12), y + 0.5);
  }
  // The start is the lower end of the first category, matching the 0.5 of the zero line and of the
  // axis range.
  names->setStartValue(0.5);
  chart->addSeries(points);
  names->setRange(0.5, rows + 0.5);
  // Two points of margin on each side, rounded outward: a low of −13.4 and a high of 8.1 give −16
  // to 11 before applyNiceNumbers may widen them to rounder ticks.
  auto* returns = PercentAxis(words.returned, std::floor(low - 2), std::ceil(high + 2));
  returns->applyNiceNumbers();
  AttachAxes(*chart, returns, names);
  return chart;
}

// The two charts side by side on a wide picture, one above the other on a tall one.
void Paint(const BacktestReport& report, QPainter& painter, QSize size, Language language) {
  const PlotWords& words = WordsOf(language);
  // A square picture counts as tall, so its charts are stacked.
  const bool side_by_side = size.width() > size.height();
  const QSizeF chart_size = side_by_side ? QSizeF(size.width() / 2.0, size.height())
                                         : QSizeF(size.width(), size.height() / 2.0);
  const QPointF step =
      side_by_side ? QPointF(chart_size.width(), 0) : QPointF(0, chart_size.height());
  // The whole picture is filled white first, so that it has a background whatever the device held
  // before.
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  QPointF corner(0, 0);
  for (QChart* chart :
       {ReliabilityChart(report, words, chart_size), ReturnsChart(report, words, chart_size)}) {
    // Each chart gets a scene of its own; the scene deletes the chart when it goes out of scope at
    // the end of the pass, so each chart lives only for its render.
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns it
    chart->resize(chart_size);
    // The scene's rectangle at the origin, where the resized chart sits, is drawn into this
    // chart's part of the painter; the corner then steps right or down by one chart.
    scene.render(&painter, QRectF(corner, chart_size), QRectF(QPointF(0, 0), chart_size));
    corner += step;
  }
}

// The files' fixed size is taller than wide, so Paint stacks the two charts.
constexpr QSize kPlotSize(1000, 1200);

}  // namespace

QImage DrawBacktestPlot(const BacktestReport& report, QSize size, Language language) {
  QImage image(size, QImage::Format_ARGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(report, painter, size, language);
  return image;
}

bool WriteBacktestPlot(const BacktestReport& report, const QString& path, QString& error) {
  // The endings are compared without regard to case, so ".SVG" and ".Png" are accepted too.
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    // Size and view box are both kPlotSize, so one SVG unit is one pixel of Paint's layout.
    svg.setSize(kPlotSize);
    svg.setViewBox(QRect(QPoint(0, 0), kPlotSize));
    svg.setTitle(QStringLiteral("KAVERO backtest"));
    QPainter painter;
    // Starting the painter fails when the file cannot be opened; the result of end then tells
    // whether the SVG was completed.
    if (!painter.begin(&svg)) {
      error = QStringLiteral("cannot write %1").arg(path);
      return false;
    }
    Paint(report, painter, kPlotSize, Language::kEnglish);
    return painter.end();
  }
  if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    error = QStringLiteral("the plot's name must end in .svg or .png");
    return false;
  }
  // The format is given as "PNG", since the name's ending has already been checked.
  if (!DrawBacktestPlot(report, kPlotSize, Language::kEnglish).save(path, "PNG")) {
    error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}

}  // namespace kavero::app
