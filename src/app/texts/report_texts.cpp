/*
 * Builds the status line's and run report's sentences. Each one picks its English or Russian
 * pattern through Pick and fills it with QString::arg. Strings from the core arrive in
 * Windows-1251 and pass through Shown; counts go in as plain numbers. ReasonText is the shared
 * piece: ProblemLine, LineNotReadText, MatchNotReadText and the failed-publishing note all reuse
 * it, so a page problem reads the same everywhere.
 */
#include "app/texts/report_texts.h"

#include <QUrl>

#include "analysis/report_words.h"
#include "app/texts/pick.h"
#include "app/texts/widget_text.h"

namespace kavero::app {
namespace {

QString MatchName(std::string_view home, std::string_view away) {
  // Home and away are joined by an en dash, giving "A – B".
  return Shown(home) + QStringLiteral(" – ") + Shown(away);
}

}  // namespace

QString ReasonText(const PageProblem& problem, Language language) {
  return QString::fromStdString(ReasonWords(problem, language));
}

QString ProblemLine(const PageProblem& problem, Language language) {
  return Shown(problem.address) + QStringLiteral(": ") + ReasonText(problem, language);
}

// English uses the singular only for exactly one match, while Russian uses one "матчей:" form for
// every count. not_read must not exceed matches, because the read count is an unsigned difference.
// For example, 1 match with 0 not read gives "1 match · 1 read · 0 not read".
QString RunSummaryText(std::size_t matches, bool statistics_read, std::size_t not_read,
                       std::size_t other_pages, Language language) {
  // No-break spaces keep each count with its words when the line wraps.
  QString text =
      Pick(language,
           matches == 1 ? QStringLiteral("%1\u00A0match") : QStringLiteral("%1\u00A0matches"),
           QStringLiteral("матчей:\u00A0%1"))
          .arg(matches);
  if (statistics_read) {
    text += Pick(language, QStringLiteral(" · %1\u00A0read · %2\u00A0not\u00A0read"),
                 QStringLiteral(" · прочитано:\u00A0%1 · не\u00A0прочитано:\u00A0%2"))
                .arg(matches - not_read)
                .arg(not_read);
  } else {
    // When statistics_read is false, not_read is ignored and the line reports the ticked box
    // instead.
    text += Pick(language, QStringLiteral(" · indicators\u00A0not\u00A0computed (box\u00A0ticked)"),
                 QStringLiteral(" · индикаторы\u00A0не\u00A0вычислены (флажок\u00A0отмечен)"));
  }
  // Problem pages are mentioned only when there is at least one.
  if (other_pages > 0) {
    text += Pick(language, QStringLiteral(" · pages\u00A0with\u00A0problems:\u00A0%1"),
                 QStringLiteral(" · страниц\u00A0с\u00A0ошибками:\u00A0%1"))
                .arg(other_pages);
  }
  return text;
}

QString LineNotReadText(const PageProblem& problem, Language language) {
  return Pick(language, QStringLiteral("The betting line could not be read: %1"),
              QStringLiteral("Линию не удалось прочитать: %1"))
      .arg(ProblemLine(problem, language));
}

QString StartDemoSiteText(Language language, const std::string& demo_site) {
  constexpr int kDemoSitePort = 8641;  // kavero-demo-site's own
  // QUrl::port returns the given 80 when the address names no port, so such an address yields
  // "--port 80". Port 9000 yields "--port 9000", and only 8641 gets the bare command.
  const int port = QUrl(QString::fromStdString(demo_site)).port(80);
  const QString command = port == kDemoSitePort
                              ? QStringLiteral("kavero-demo-site")
                              : QStringLiteral("kavero-demo-site --port %1").arg(port);
  return Pick(language, QStringLiteral("Is the demo site running? Start %1"),
              QStringLiteral("Запущен ли демонстрационный сайт? Запустите %1"))
      .arg(command);
}

QString MatchNotReadText(std::string_view home, std::string_view away, const PageProblem& problem,
                         Language language) {
  return Pick(language, QStringLiteral("%1 could not be read, values kept: %2"),
              QStringLiteral("%1: не удалось прочитать, значения сохранены: %2"))
      .arg(MatchName(home, away), ReasonText(problem, language));
}

QString MatchProblemsText(std::string_view home, std::string_view away, std::size_t pages,
                          Language language) {
  // The page count goes in through a second arg call, so it lands in %2 after the name has taken
  // %1.
  return Pick(language, QStringLiteral("%1 read · pages with problems: %2"),
              QStringLiteral("%1 прочитан · страниц с ошибками: %2"))
      .arg(MatchName(home, away))
      .arg(pages);
}

QString GoTotalAllText(std::size_t rows, std::size_t not_read, std::size_t pages,
                       Language language) {
  // Each chained arg call fills the lowest remaining placeholder, so not_read goes to %1, rows to
  // %2 and pages to %3. For example, 3 of 120 with 1 page gives "3 of 120 matches not read … : 1".
  return Pick(language,
              QStringLiteral("Go Total All: %1 of %2 matches not read, values kept · "
                             "pages with problems: %3"),
              QStringLiteral("Обработать все: не прочитано %1 из %2, значения сохранены · "
                             "страниц с ошибками: %3"))
      .arg(not_read)
      .arg(rows)
      .arg(pages);
}

QString SavedToText(const std::string& path, Language language) {
  return Pick(language, QStringLiteral("Saved to %1"), QStringLiteral("Сохранено в %1"))
      .arg(QString::fromStdString(path));
}

QString KeptPreviousText(const std::string& path, Language language) {
  return Pick(language, QStringLiteral("the rows it replaced are kept in %1"),
              QStringLiteral("прежние строки сохранены в %1"))
      .arg(QString::fromStdString(path));
}

QString PublishingText(const SaveOutcome& outcome, std::string_view today, std::size_t matches,
                       Language language) {
  switch (outcome.publishing) {
    // Nothing was to be published, so control falls through to the empty string at the end.
    case Publishing::kNotAsked:
      break;
    case Publishing::kAlreadyThere:
      return Pick(language, QStringLiteral("the table of %1 was already published"),
                  QStringLiteral("таблица за %1 уже опубликована"))
          .arg(Shown(today));
    case Publishing::kSent:
      return Pick(language, QStringLiteral("published for %1: %2\u00A0matches"),
                  QStringLiteral("опубликовано за %1: матчей:\u00A0%2"))
          .arg(Shown(today))
          .arg(matches);
    case Publishing::kFailed:
      return Pick(language, QStringLiteral("not published: %1"),
                  QStringLiteral("не опубликовано: %1"))
          .arg(outcome.failure ? ReasonText(*outcome.failure, language) : QString());
  }
  // Reached for kNotAsked and for any value outside the listed enumerators.
  return {};
}

QString PublishingNotReadText(std::size_t rows, Language language) {
  return Pick(language, QStringLiteral("not read when publishing:\u00A0%1, the run's values kept"),
              QStringLiteral("не прочитано при публикации:\u00A0%1, оставлены значения прогона"))
      .arg(rows);
}

QString StartAgainCaption(Language language) {
  return Pick(language, QStringLiteral("Start again"), QStringLiteral("Начать заново"));
}

QString StopCaption(Language language) {
  return Pick(language, QStringLiteral("Stop"), QStringLiteral("Стоп"));
}

QString ReportTitle(Language language) {
  return Pick(language, QStringLiteral("Run report"), QStringLiteral("Отчёт о чтении"));
}

QString ReportHeader(int column, Language language) {
  if (column == 0) return Pick(language, QStringLiteral("Address"), QStringLiteral("Адрес"));
  if (column == 1) return Pick(language, QStringLiteral("Reason"), QStringLiteral("Причина"));
  // Every column other than 0 and 1 gets the match header, including out-of-range ones.
  return Pick(language, QStringLiteral("Match"), QStringLiteral("Матч"));
}

QString ReportLogText(const QString& log_path, Language language) {
  // The log path is already a QString, so it is inserted with no encoding conversion.
  return Pick(language, QStringLiteral("Also written to %1"),
              QStringLiteral("Отчёт записан также в файл %1"))
      .arg(log_path);
}

QString ReportEmptyText(Language language) {
  return Pick(language, QStringLiteral("Every page was read and understood."),
              QStringLiteral("Все страницы прочитаны и поняты."));
}

QString ReportClickHint(Language language) {
  return Pick(language, QStringLiteral("Click for the whole report."),
              QStringLiteral("Щёлкните, чтобы открыть весь отчёт."));
}

}  // namespace kavero::app
