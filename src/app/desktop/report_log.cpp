/*
 * Rewrites or appends to a UTF-8 text log; every line of one call gets the same local ISO-8601
 * timestamp, taken once.
 */
#include "app/desktop/report_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavero::app {

void WriteReportLog(const std::string& path, const QStringList& lines, bool new_run) {
  // A new run with no lines still truncates the file, emptying the last run's report; an empty
  // path writes nothing.
  if (path.empty() || (lines.isEmpty() && !new_run)) return;
  const QString file_path = QString::fromStdString(path);
  QDir().mkpath(QFileInfo(file_path).absolutePath());
  QFile file(file_path);
  const auto mode =
      QIODevice::WriteOnly | QIODevice::Text | (new_run ? QIODevice::Truncate : QIODevice::Append);
  // A file that cannot be opened is passed over without a word.
  if (!file.open(mode)) return;
  const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
  for (const QString& line : lines) file.write((now + QLatin1Char('\t') + line + '\n').toUtf8());
}

std::string DefaultReportLogPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir(folder).filePath(QStringLiteral("run-report.log")).toStdString();
}

}  // namespace kavero::app
