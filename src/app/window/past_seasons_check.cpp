// "Check on past seasons…" on the context menu of either match table, right
// after "Export CSV…".
#include <QFile>
#include <QMenu>
#include <QStyle>
#include <tuple>

#include "app/dialogs/past_seasons_dialog.h"
#include "app/window/main_window.h"

namespace kavero::app {

// The items go right after the Export items, so `BuildMenus` must have created those first. The
// default `choose_seasons` reads `captions_language_` at call time, and tests may replace it
// afterwards.
void MainWindow::BuildPastSeasonsItems() {
  std::tie(PastSeasons1, PastSeasons2) =
      AddToBothMenus(style()->standardIcon(QStyle::SP_FileDialogContentsView), "PastSeasons",
                     ExportCsv1, ExportCsv2, &MainWindow::PastSeasonsClick);
  choose_seasons = [this](const QString& start) {
    return ChooseSeasons(this, start, captions_language_);
  };
}

// An empty choice ends quietly. Paths go through `QFile::encodeName` to the local file-name
// encoding. The dialog is shown before `Run` so it is on screen while the backtest works.
void MainWindow::PastSeasonsClick() {
  const QStringList chosen = choose_seasons(ShippedSeasonsFolder());
  if (chosen.isEmpty()) return;
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(QFile::encodeName(path).toStdString());
  auto* dialog = new PastSeasonsDialog(captions_language_, this);
  dialog->show();
  dialog->Run(std::move(paths));
}

}  // namespace kavero::app
