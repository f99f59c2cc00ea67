/*
 * Builds a window of the run's page problems with FreshDialog, titled in the chosen language. It
 * shows either the empty-report sentence or a read-only table with one row per problem. Below that
 * comes the log's path when one is given, then a Close button. The dialog is shown without
 * blocking and returned to the caller.
 */
#include "app/dialogs/run_report_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/dialogs/fresh_dialog.h"
#include "app/texts/report_texts.h"
#include "app/texts/widget_text.h"

namespace kavero::app {

QWidget* ShowRunReport(QWidget* owner, const PageReport& report, Language language,
                       const QString& log_path) {
  QDialog* dialog = FreshDialog(owner, QStringLiteral("RunReport"), ReportTitle(language));
  dialog->resize(760, 320);
  auto* layout = new QVBoxLayout(dialog);
  // An empty report shows a sentence in place of the table.
  if (report.empty()) {
    layout->addWidget(new QLabel(ReportEmptyText(language), dialog));
  } else {
    auto* table = new QTableWidget(static_cast<int>(report.size()), 3, dialog);
    table->setObjectName(QStringLiteral("RunReportTable"));
    table->setHorizontalHeaderLabels(
        {ReportHeader(0, language), ReportHeader(1, language), ReportHeader(2, language)});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    int i = 0;
    for (const PageProblem& problem : report) {
      // The columns are address, reason and match, one row per problem in the report's order.
      table->setItem(i, 0, new QTableWidgetItem(Shown(problem.address)));
      table->setItem(i, 1, new QTableWidgetItem(ReasonText(problem, language)));
      table->setItem(i, 2, new QTableWidgetItem(Shown(problem.match)));
      ++i;
    }
    table->resizeColumnsToContents();
    // Stretching the last column after fitting lets the match fill the rest of the window's width.
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
  }
  if (!log_path.isEmpty()) {
    auto* log = new QLabel(ReportLogText(log_path, language), dialog);
    log->setObjectName(QStringLiteral("RunReportLog"));
    // The path is selectable so it can be copied.
    log->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(log);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  // show, not exec: the call returns at once and the window stays beside the main one.
  dialog->show();
  return dialog;
}

}  // namespace kavero::app
